#pragma once
#include <array>
#include <cstddef>

namespace game {

// The level index ("CurLevel") from which each bar-kind button of the toolbar is available;
// the level list unlocks by it and a locked button names it.
struct BarKindUnlock {
    static constexpr std::array<int, 4> fromLevel{0, 5, 15, 5};
    // In a level of the player's own: every kind paid in money, and not the gem kind, as
    // such a level must not spend the gems the progress holds.
    static constexpr std::array<bool, 4> inOwnLevel{true, true, true, false};
};

}  // namespace game
