// Draws every picture of the game into ASSETS/sprites.
#include <cstdio>
#include <exception>
#include <string>

#include "tools/art/SpriteWriter.h"
#include "tools/sprites/AppIconSprite.h"
#include "tools/sprites/BarSprites.h"
#include "tools/sprites/ConstructionSprites.h"
#include "tools/sprites/FlagSprites.h"
#include "tools/sprites/FrameSprites.h"
#include "tools/sprites/IconSprites.h"
#include "tools/sprites/InterfaceSprites.h"
#include "tools/sprites/RewardSprites.h"
#include "tools/sprites/ScenerySprites.h"
#include "tools/sprites/ShopSprites.h"
#include "tools/sprites/TrainSprites.h"

// Expects exactly one argument, the assets directory. Returns 2 for wrong usage, 1 when a group
// throws and 0 once all the groups have returned.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    try {
        // One writer serves all the groups below, rooted in a subfolder of the argument: "assets"
        // gives "assets/sprites".
        art::SpriteWriter out(std::string(argv[1]) + "/sprites");
        sprites::InterfaceSprites::Write(out);
        sprites::IconSprites::Write(out);
        sprites::RewardSprites::Write(out);
        sprites::FrameSprites::Write(out);
        sprites::ConstructionSprites::Write(out);
        sprites::FlagSprites::Write(out);
        sprites::BarSprites::Write(out);
        sprites::ScenerySprites::Write(out);
        sprites::ShopSprites::Write(out);
        sprites::TrainSprites::Write(out);
        sprites::AppIconSprite::Write(out);
    } catch (const std::exception& e) {
        // The first exception skips the groups still to come, and nothing here undoes what earlier
        // groups wrote, so the folder may be left partly updated.
        std::fprintf(stderr, "make_sprites: %s\n", e.what());
        return 1;
    }
    return 0;
}
