#pragma once
#include <vector>

#include "game/levels/Level.h"
#include "game/levels/Sucha.h"

namespace game {

// The progress record: the four counters and copies of the passed levels and the owned
// sceneries. The member order is the order of the members in its JSON text.
struct Saving {
    int crystals = 0;    // gems
    int level = 0;       // highest level reached
    int cur_sucha = 0;   // chosen scenery
    int star_count = 0;
    std::vector<Level> levellist;  // passed levels, in catalogue order
    std::vector<Sucha> suchalist;  // owned sceneries, in catalogue order
};

}  // namespace game
