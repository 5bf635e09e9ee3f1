#pragma once
#include <box2d/box2d.h>

#include <vector>

#include "BridgeLayout.h"

// The same bridge written straight against Box2D: the floor the engine is measured against.
// Each step does what the game needs of the world: the push, the solver step and the joint
// break check.
class BareBridge {
public:
    explicit BareBridge(const BridgeLayout& layout);
    void Step();

    static constexpr float kStep = 0.02f;

private:
    b2Body* Body(b2BodyType type, engine::Vec2 at, float angle);
    void Box(b2Body* body, engine::Vec2 size, int layer, float friction);
    void Pin(b2Body* a, b2Body* b, engine::Vec2 worldPoint);
    static void SetMass(b2Body* body, float mass);

    const engine::PhysicsSettings settings;
    b2World world;
    b2Body* engineCar = nullptr;
    std::vector<b2Joint*> joints;
};
