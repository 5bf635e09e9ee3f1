#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// Counts the physics steps of a run from Play to its outcome, as the level checker counts
// them, so that a run in the game and the checker's run of the same bridge can be compared
// step for step.
class RunSteps : public engine::Component {
public:
    static inline engine::Ref<RunSteps> runSteps;
    int steps = 0;

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace game
