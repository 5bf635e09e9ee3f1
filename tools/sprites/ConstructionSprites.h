#pragma once
#include "tools/art/SpriteWriter.h"

namespace sprites {

// The markers of build mode: anchor points and the tile of the dotted grid.
class ConstructionSprites {
public:
    static void Write(const art::SpriteWriter& out);
};

}  // namespace sprites
