#pragma once
#include "tools/art/SpriteWriter.h"

namespace sprites {

// The white pictograms of the interface's buttons, 128 x 128 on transparent; the buttons tint them.
class IconSprites {
public:
    static void Write(const art::SpriteWriter& out);
};

}  // namespace sprites
