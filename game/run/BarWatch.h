#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/scene/Ref.h"
#include "game/construction/Bar.h"
#include "game/construction/Bridge.h"

namespace game {

// The bars of one run, looked at after each physics step: the highest share of its break
// force that each bar's joints carried, and the first joint the physics took off a bar.
class BarWatch {
public:
    struct FirstBreak {
        size_t bar = 0;  // index into the watched bars
        Bridge::Break place;
    };

    void Start(const std::vector<engine::Ref<Bar>>& bars);
    // runTime: seconds of run time at the physics step just taken.
    void Step(float runTime);

    // One a watched bar, 0 to 1; a bar whose joint broke reached 1.
    const std::vector<float>& peaks() const { return peak; }
    const std::optional<FirstBreak>& firstBreak() const { return first; }

private:
    struct Watched {
        engine::Ref<Bar> bar;
        std::array<engine::Ref<engine::HingeJoint2D>, 2> joints;
        std::array<engine::Vec2, 2> anchors;  // on the bar, where each joint holds it
        std::array<bool, 2> held{};           // the joint held the bar when the run began
    };
    static bool Broken(const engine::Ref<engine::HingeJoint2D>& joint);

    std::vector<Watched> watched;
    std::vector<float> peak;
    std::optional<FirstBreak> first;
};

}  // namespace game
