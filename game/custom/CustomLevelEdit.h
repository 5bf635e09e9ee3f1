#pragma once
#include <cstddef>
#include <string>

#include "game/share/CustomLevel.h"

namespace game {

// What the level editor may do to a level of the player's own: camera sizes from the
// catalogue's table, at most four wagons of the three kinds behind the locomotive, and a
// budget within the editor's bounds. Each step says whether it changed anything, so a button
// at its end does nothing.
class CustomLevelEdit {
public:
    // The most a level code carries.
    static constexpr int kLargestBudget = (1 << 17) - 1;
    struct Budget {
        int least = 100;
        int most = 5000;
        int step = 50;
    };

    static bool IsCameraSize(float size);
    // 5 or 5.5: the sizes are whole or halves.
    static std::string SizeText(float size);
    // To the next larger (direction > 0) or smaller size of the table; a size off the table
    // goes to the nearest one on that side.
    static bool StepCamera(CustomLevel& level, int direction);
    static bool AddWagon(CustomLevel& level);
    static bool RemoveWagon(CustomLevel& level);
    // The wagon at that place takes the next kind, the last kind the first.
    static bool NextWagonKind(CustomLevel& level, size_t at);
    // By one step up or down (direction 0: none), kept within the bounds; an amount off the
    // steps goes to the next one.
    static bool StepBudget(CustomLevel& level, int direction, const Budget& bounds);
};

}  // namespace game
