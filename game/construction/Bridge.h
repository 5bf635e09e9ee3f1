#pragma once
#include <optional>
#include <vector>

#include "engine/math/Vec.h"

namespace game {

// A bridge as data: its bars in drawing order, each with its toolbar kind and its two grid
// ends. The reference bridges of the level checker and the bridges a player keeps are both
// this record; BridgeBuilder draws one as a finger would. A kept bridge also remembers how its
// last run went: each bar's highest load, and the place and time of the first joint to break,
// on the bar it broke off.
struct Bridge {
    struct Break {
        engine::Vec2 at;  // world units
        float time = 0;   // seconds of run time
        bool operator==(const Break&) const = default;
    };
    struct Member {
        int kind = 0;  // index of the toolbar button, as BarCreator.Bars
        engine::Vec2 from, to;
        std::optional<float> peak{};  // share of the break force, 0 to 1
        std::optional<Break> firstBreak{};
        bool operator==(const Member&) const = default;
        // The same bar drawn either way round.
        bool SamePlace(const Member& other) const {
            return kind == other.kind && ((from == other.from && to == other.to) || (from == other.to && to == other.from));
        }
    };
    std::vector<Member> bars;
    bool operator==(const Bridge&) const = default;
};

}  // namespace game
