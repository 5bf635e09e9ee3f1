#include "engine/render/GlSpriteAtlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

AtlasRegion GlSpriteAtlas::OwnTexture(Sprite& sprite) {
    const Texture* t = Texture::Of(sprite);
    AtlasRegion own{t->id()};
    own.opaque = t->opaque();
    return own;
}

AtlasRegion GlSpriteAtlas::Of(Sprite* sprite) {
    const std::string key = sprite ? sprite->path : std::string();
    if (sprite && key.empty()) return OwnTexture(*sprite);
    auto it = packed.find(key);
    if (it != packed.end()) return it->second.texture ? it->second : OwnTexture(*sprite);
    // Decoded here and packed straight away: a packed picture needs no texture of its own.
    Uint32 white = 0xFFFFFFFFu;
    SDL_Surface* picture = sprite ? IMG_Load(sprite->path.c_str())
                                  : SDL_CreateRGBSurfaceWithFormatFrom(&white, 1, 1, 32, 4, SDL_PIXELFORMAT_RGBA32);
    // A picture that cannot be read shows white (its texture says so), and is tried again next time.
    if (!picture) return OwnTexture(*sprite);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(picture);
    AtlasRegion region;
    int page = 0;
    // Too large to pack: remembered as such, and drawn from a texture of its own.
    if (!rgba || !atlas.Add(rgba, region, page)) region = {};
    if (rgba) SDL_FreeSurface(rgba);
    packed[key] = region;
    return region.texture ? region : OwnTexture(*sprite);
}

}  // namespace engine
