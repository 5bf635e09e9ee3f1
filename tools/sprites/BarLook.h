#pragma once
#include "tools/art/Color.h"
#include "tools/art/Paint.h"

namespace sprites {

// The flat looks of bars and roads on a 256 x 32 strip that repeats along x: each look is a
// colour as a function of the position, so the same look fills the strip and the toolbar tiles.
class BarLook {
public:
    static constexpr float kLength = 256, kThickness = 32;

    static art::Paint::Source Asphalt(art::Color body, art::Color edge);
    static art::Paint::Source Planks(art::Color wood, art::Color edge);
    static art::Paint::Source Wood();
    static art::Paint::Source Steel();
    static art::Paint::Source Carbon();
    // A bar whose release would be refused: red with light diagonal stripes.
    static art::Paint::Source Refused();
};

}  // namespace sprites
