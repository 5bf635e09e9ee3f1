#pragma once
#include <string>
#include <vector>

#include "game/construction/Bridge.h"

namespace game {

// No two levels of the catalogue alike: each layout (camera size and extra anchors) takes
// each train once, and each level's three-star bridge is its own, as bars on points,
// whatever order and direction they were drawn in.
class LevelVariety {
public:
    struct Look {
        float cam_size = 0;
        bool dop_points = false;
        std::vector<std::string> vagons;  // the wagon templates' names
        Bridge threeStars;
    };
    // One line for each level that repeats an earlier one, naming both.
    static std::vector<std::string> Repeats(const std::vector<Look>& levels);
    static bool SameBars(const Bridge& a, const Bridge& b);
};

}  // namespace game
