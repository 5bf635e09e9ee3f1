#pragma once
#include "tools/art/SpriteWriter.h"

namespace sprites {

// The application's icon: the meadow, a trestle bridge and the toy train crossing it.
class AppIconSprite {
public:
    static void Write(const art::SpriteWriter& out);
};

}  // namespace sprites
