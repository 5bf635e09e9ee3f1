#pragma once
#include "tools/art/SpriteWriter.h"

namespace sprites {

// The scenery pictures of the shop tiles and level entries, owned or open and locked.
class ShopSprites {
public:
    static void Write(const art::SpriteWriter& out);

private:
    // The same picture, greyed and dimmed for what is not yet the player's.
    static art::Canvas Dimmed(art::Canvas picture);
};

}  // namespace sprites
