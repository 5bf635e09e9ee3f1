#pragma once
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;

// Pushes the body on its object with a force in world axes, newtons, every physics step.
class ConstantForce2D : public Component {
public:
    Vec2 force;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Apply() const;
    void Forget() { world = nullptr; }

    PhysicsWorld* world = nullptr;
};

}  // namespace engine
