#pragma once
#include <array>
#include <cstddef>

namespace game {

// The level index ("CurLevel") from which each bar-kind button of the toolbar is available;
// the level list unlocks by it and a locked button names it.
struct BarKindUnlock {
    static constexpr std::array<int, 4> fromLevel{0, 5, 15, 5};
};

}  // namespace game
