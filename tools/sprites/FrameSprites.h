#pragma once
#include "tools/art/SpriteWriter.h"

namespace sprites {

// The sliceable frames around the entries of the level list and the scenery shop.
class FrameSprites {
public:
    static void Write(const art::SpriteWriter& out);

private:
    static void LevelFrames(const art::SpriteWriter& out);
    static void ShopFrames(const art::SpriteWriter& out);
};

}  // namespace sprites
