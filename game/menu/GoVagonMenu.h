#pragma once
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace game {

// Rolls a menu car a fixed step along its own axes on every physics step.
class GoVagonMenu : public engine::Component {
public:
    engine::Vec2 dir{1, 0};

    void FixedUpdate() override;

private:
    float speed = 0.05f;  // units per physics step
};

}  // namespace game
