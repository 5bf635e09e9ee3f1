#pragma once
#include "BridgeLayout.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Engine.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

// The bridge as the game builds it: objects with bodies, box colliders and hinge joints.
class EngineBridge {
public:
    explicit EngineBridge(const BridgeLayout& layout);
    void Step() { world->FixedStep(kStep); }

    static constexpr float kStep = 0.02f;

private:
    engine::Rigidbody2D* Body(engine::GameObject* go, float mass, bool fixed);
    void Pin(engine::GameObject* go, engine::Vec2 worldPoint, engine::Rigidbody2D* to);

    engine::Engine e;
    engine::PhysicsWorld* world;
};
