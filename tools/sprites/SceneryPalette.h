#pragma once
#include <array>

#include "tools/art/Color.h"

namespace sprites {

// The colours of one scenery: its sky, banks, water, road and the scenery's little plants.
struct SceneryPalette {
    enum class Flora { Leafy, Cactus, Pine };
    enum class Road { Asphalt, Planks };

    art::Color skyTop, skyHorizon, sun;
    art::Color top, topShade;  // grass, sand or snow
    art::Color earth, earthShade;
    art::Color water, waterDeep, waterLine;
    art::Color hillFar, hillNear;
    art::Color roadBody, roadEdge;
    Road road;
    Flora flora;
    art::Color plant;

    // Index 0 green meadow, 1 desert sand, 2 snow.
    static const std::array<SceneryPalette, 3>& All();
};

}  // namespace sprites
