#pragma once
#include "engine/physics/ConstantForce2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// Sits on the locomotive: its push stops when it meets a collider tagged "OffPower".
class OffPower : public engine::Component {
public:
    engine::Ref<engine::ConstantForce2D> const_force;

    // Nothing gives the push back; the next level build sets a new one.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace game
