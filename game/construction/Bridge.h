#pragma once
#include <vector>

#include "engine/math/Vec.h"

namespace game {

// A bridge as data: its bars in drawing order, each with its toolbar kind and its two grid
// ends. The reference bridges of the level checker and the bridges a player keeps are both
// this record; BridgeBuilder draws one as a finger would.
struct Bridge {
    struct Member {
        int kind = 0;  // index of the toolbar button, as BarCreator.Bars
        engine::Vec2 from, to;
        bool operator==(const Member&) const = default;
    };
    std::vector<Member> bars;
    bool operator==(const Bridge&) const = default;
};

}  // namespace game
