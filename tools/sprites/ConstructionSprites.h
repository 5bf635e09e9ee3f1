#pragma once
#include "tools/art/SpriteWriter.h"

namespace sprites {

// The markers of build mode: anchor points, the tile of the dotted grid and the burst where
// the last run first broke.
class ConstructionSprites {
public:
    static void Write(const art::SpriteWriter& out);
};

}  // namespace sprites
