#pragma once
#include <vector>

namespace game {

// What one sitting (a run of the program) has seen of a level: its losses, and the bars of its
// pass bridge shown as hints, in the order they were given.
struct HintSitting {
    int level = 0;
    int losses = 0;
    std::vector<int> hinted;  // indices into the pass bridge's bars
};

}  // namespace game
