/*
 * Turns a bridge layout into Box2D bodies and revolute joints, then advances them one fixed step
 * at a time. The constructor works from the ground up: banks, nodes, bars pinned to their nodes,
 * then cars pinned into a train. Joints come last for each body because they need both bodies in
 * place. The joint list built there is what each step checks for breaks.
 */
#include "BareBridge.h"

#include <algorithm>

// The world's gravity is read from the settings member, so that member must stay declared before
// the world.
BareBridge::BareBridge(const BridgeLayout& layout)
    : settings(layout.settings), world(b2Vec2(settings.gravity.x, settings.gravity.y)) {
    for (const auto& bank : layout.banks) Box(Body(b2_staticBody, bank.at, 0), bank.size, 0, 0.4f);
    std::vector<b2Body*> nodes;
    for (const auto& n : layout.nodes) {
        nodes.push_back(Body(n.fixed ? b2_staticBody : b2_dynamicBody, n.at, 0));
        // A node has no shape, so it gets its mass with zero inertia, and Box2D then lets no
        // torque turn it.
        SetMass(nodes.back(), BridgeLayout::kNodeMass);
    }
    for (const auto& b : layout.bars) {
        b2Body* bar = Body(b2_dynamicBody, layout.Middle(b), layout.Angle(b));
        Box(bar, {layout.Length(b), BridgeLayout::kBarThickness}, b.layer, 0.4f);
        SetMass(bar, BridgeLayout::kBarMassPerUnit * layout.Length(b));
        Pin(bar, nodes[b.from], layout.nodes[b.from].at);
        Pin(bar, nodes[b.to], layout.nodes[b.to].at);
    }
    std::vector<b2Body*> cars;
    for (size_t i = 0; i < layout.cars.size(); ++i) {
        cars.push_back(Body(b2_dynamicBody, layout.cars[i], 0));
        Box(cars.back(), BridgeLayout::kCarSize, BridgeLayout::kCarLayer, BridgeLayout::kCarFriction);
        SetMass(cars.back(), BridgeLayout::kCarMass);
        if (i > 0) Pin(cars[i], cars[i - 1], layout.Coupling(i));
    }
    // The layout must hold at least one car; the front one takes the push.
    engineCar = cars.front();
}

b2Body* BareBridge::Body(b2BodyType type, engine::Vec2 at, float angle) {
    b2BodyDef def;
    def.type = type;
    def.position = {at.x, at.y};
    def.angle = angle;
    def.angularDamping = 0.05f;
    return world.CreateBody(&def);
}

void BareBridge::Box(b2Body* body, engine::Vec2 size, int layer, float friction) {
    b2PolygonShape shape;
    shape.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1.f;
    def.friction = friction;
    // One bit per layer in 16 bits, so layers run from 0 to 15: layer 6 gives 64, layer 9 gives
    // 512.
    def.filter.categoryBits = uint16(1u << layer);
    def.filter.maskBits = uint16(settings.MaskOf(layer));
    body->CreateFixture(&def);
}

// Mass as authored, spread like the areas, as the engine's bodies do.
void BareBridge::SetMass(b2Body* body, float mass) {
    b2MassData md;
    body->GetMassData(&md);
    if (body->GetFixtureList() && md.mass > 0) {
        // Inertia grows in step with mass: a 1 by 0.2 bar at density 1 weighs 0.2, so asking for 1
        // multiplies its inertia by 5.
        md.I *= mass / md.mass;
    } else {
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass;
    body->SetMassData(&md);
}

void BareBridge::Pin(b2Body* a, b2Body* b, engine::Vec2 worldPoint) {
    b2RevoluteJointDef def;
    // Both local anchors and the reference angle come from where the bodies stand now, so place
    // them before pinning.
    def.Initialize(a, b, {worldPoint.x, worldPoint.y});
    joints.push_back(world.CreateJoint(&def));
}

void BareBridge::Step() {
    // Box2D clears forces after a step by default, so the push is given anew each time.
    engineCar->ApplyForceToCenter({BridgeLayout::kPush.x, BridgeLayout::kPush.y}, true);
    world.Step(kStep, settings.velocityIterations, settings.positionIterations);
    const float invDt = 1.f / kStep;
    // Reaction forces are known only after the solver has run. Intact joints move to the front in
    // their old order; the rest are destroyed, then erased, so no dead pointer reaches the next
    // step.
    auto broken = std::stable_partition(joints.begin(), joints.end(), [&](b2Joint* j) {
        return j->GetReactionForce(invDt).Length() <= BridgeLayout::kBreakForce;
    });
    for (auto it = broken; it != joints.end(); ++it) world.DestroyJoint(*it);
    joints.erase(broken, joints.end());
}
