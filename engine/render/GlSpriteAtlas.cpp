#include "engine/render/GlSpriteAtlas.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

AtlasRegion GlSpriteAtlas::Of(Sprite* sprite) {
    const std::string key = sprite ? sprite->path : std::string();
    if (sprite && key.empty()) return {Texture::Of(*sprite)->id()};
    auto it = packed.find(key);
    if (it != packed.end()) return it->second;
    const Texture* t = sprite ? Texture::Of(*sprite) : Texture::White();
    // A picture that cannot be read shows white, and is tried again next time.
    if (sprite && !sprite->texture) return Of(nullptr);
    AtlasRegion region;
    int page = 0;
    if (!atlas.Add(*t, region, page)) return {t->id()};
    packed[key] = region;
    return region;
}

}  // namespace engine
