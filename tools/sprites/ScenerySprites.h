#pragma once
#include "tools/art/SpriteWriter.h"
#include "tools/sprites/SceneryPalette.h"

namespace sprites {

// The textures of one scenery's world: sky, bank top and earth, water and road.
class ScenerySprites {
public:
    static void Write(const art::SpriteWriter& out);

private:
    static art::Canvas Sky(const SceneryPalette& palette);
    static art::Canvas BankTop(const SceneryPalette& palette, unsigned seed);
    static art::Canvas BankEarth(const SceneryPalette& palette, unsigned seed);
    static art::Canvas Water(const SceneryPalette& palette, unsigned seed);
    static art::Canvas Road(const SceneryPalette& palette);
};

}  // namespace sprites
