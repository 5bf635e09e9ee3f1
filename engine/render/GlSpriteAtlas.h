#pragma once
#include <map>
#include <string>

#include "engine/render/GlAtlas.h"

namespace engine {

class Sprite;

// Sprite pictures packed into atlas pages on first use, shared by the world and the interface
// so that runs of different pictures draw as one. Pictures are known by their file, so a
// scene loaded again finds its pictures packed already.
class GlSpriteAtlas {
public:
    // Where the sprite's picture is drawn from; null for plain white. A picture too large to
    // pack is drawn from its own texture.
    AtlasRegion Of(Sprite* sprite);

private:
    static AtlasRegion OwnTexture(Sprite& sprite);
    GlAtlas atlas{512};  // larger pictures, seldom drawn, keep their own textures
    std::map<std::string, AtlasRegion> packed;  // by file ("" is plain white); no texture: too large
};

}  // namespace engine
