#pragma once
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/PhysicsSettings.h"

// A truss bridge over a gap and a train of four cars on the left bank, described once and
// built twice: through the engine's components and straight on Box2D.
struct BridgeLayout {
    struct Node {
        engine::Vec2 at;
        bool fixed;
    };
    struct Bar {
        int from, to;
        int layer;
    };
    struct Block {
        engine::Vec2 at, size;
    };

    static constexpr float kNodeMass = 0.1f;
    static constexpr float kBarThickness = 0.2f;
    static constexpr float kBarMassPerUnit = 1.f;
    static constexpr float kBreakForce = 1.0e5f;
    static constexpr float kCarMass = 5.f;
    static constexpr float kCarFriction = 0.05f;
    static constexpr engine::Vec2 kCarSize{1.6f, 0.6f};
    static constexpr engine::Vec2 kPush{60.f, 0.f};
    static constexpr int kRoadLayer = 6, kBarLayer = 7, kCarLayer = 9;

    std::vector<Node> nodes;
    std::vector<Bar> bars;
    std::vector<Block> banks;
    std::vector<engine::Vec2> cars;  // front car first; each later car hangs on the one before
    engine::PhysicsSettings settings;

    // About `barCount` bars: five to a one-unit panel.
    static BridgeLayout Make(int barCount);

    // Where a bar lies: its middle, its turn (radians) and its length.
    engine::Vec2 Middle(const Bar& b) const { return (nodes[b.from].at + nodes[b.to].at) * 0.5f; }
    float Angle(const Bar& b) const;
    float Length(const Bar& b) const { return engine::Vec2::Distance(nodes[b.from].at, nodes[b.to].at); }
    // The coupling point between car i and the car in front of it.
    engine::Vec2 Coupling(size_t i) const { return (cars[i] + cars[i - 1]) * 0.5f; }
};
