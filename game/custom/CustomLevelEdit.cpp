/*
 * Makes single editing steps on a custom level's camera size, wagons and budget. Each step works
 * in place and returns false, with the level untouched, when there is no step to take, as at the
 * end of a range.
 */
#include "game/custom/CustomLevelEdit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/levels/LevelManager.h"

namespace game {

bool CustomLevelEdit::IsCameraSize(float size) {
    const std::vector<float> sizes = LevelManager::CameraSizes();
    return std::find(sizes.begin(), sizes.end(), size) != sizes.end();
}

std::string CustomLevelEdit::SizeText(float size) {
    // Counted in halves: 7.5 becomes 15, written as 7 and .5.
    const int halves = int(std::lround(size * 2));
    return std::to_string(halves / 2) + (halves % 2 ? ".5" : "");
}

bool CustomLevelEdit::StepCamera(CustomLevel& level, int direction) {
    const std::vector<float> sizes = LevelManager::CameraSizes();  // from the smallest
    float to = level.camSize;
    if (direction > 0) {
        // The first strictly larger size, so a size missing from the list still moves to its
        // neighbour.
        const auto next = std::upper_bound(sizes.begin(), sizes.end(), level.camSize);
        if (next != sizes.end()) to = *next;
    } else if (direction < 0) {
        const auto at = std::lower_bound(sizes.begin(), sizes.end(), level.camSize);
        if (at != sizes.begin()) to = *(at - 1);
    }
    if (to == level.camSize) return false;
    level.camSize = to;
    return true;
}

bool CustomLevelEdit::AddWagon(CustomLevel& level) {
    if (level.wagons.size() >= CustomLevel::kMaxWagons) return false;
    level.wagons.push_back(0);
    return true;
}

bool CustomLevelEdit::RemoveWagon(CustomLevel& level) {
    if (level.wagons.empty()) return false;
    level.wagons.pop_back();
    return true;
}

bool CustomLevelEdit::NextWagonKind(CustomLevel& level, size_t at) {
    if (at >= level.wagons.size()) return false;
    level.wagons[at] = (level.wagons[at] + 1) % CustomLevel::kWagonKinds;
    return true;
}

bool CustomLevelEdit::StepBudget(CustomLevel& level, int direction, const Budget& bounds) {
    const int step = std::max(1, bounds.step);
    const int most = std::min(bounds.most, kLargestBudget);
    int to = level.budget;
    if (direction > 0) to = (level.budget / step + 1) * step;
    // Rounds up to a multiple, then takes one step off: with a step of 50, both 130 and 150 go
    // down to 100.
    if (direction < 0) to = (level.budget + step - 1) / step * step - step;
    // The lower bound is capped at most because std::clamp needs its bounds in order.
    to = std::clamp(to, std::min(bounds.least, most), most);
    if (to == level.budget) return false;
    level.budget = to;
    return true;
}

}  // namespace game
