/*
 * Builds the bridge layout out of scene objects, with rigid bodies, box colliders and hinges on
 * them. Types are registered and the physics world added before the first object is made. Nodes
 * come before bars, since a bar's hinges connect to node bodies, and each car after the first
 * connects to the one made before it. Stepping is left to the physics world kept here.
 */
#include "EngineBridge.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ConstantForce2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneTypes.h"

using namespace engine;

namespace {
// 180 divided by pi.
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

EngineBridge::EngineBridge(const BridgeLayout& layout) {
    RegisterSceneTypes();
    RegisterPhysicsTypes();
    world = e.Add<PhysicsWorld>(layout.settings);
    Scene& s = e.scene();

    for (const auto& bank : layout.banks) {
        GameObject* go = s.CreateObject("Bank");
        go->transform()->SetPosition(bank.at);
        go->AddComponent<BoxCollider2D>()->SetSize(bank.size);
    }
    Transform* points = s.CreateObject("Points")->transform();
    std::vector<Rigidbody2D*> nodes;
    for (const auto& n : layout.nodes) {
        GameObject* go = s.CreateObject("Point", points);
        go->transform()->SetPosition(n.at);
        // Kept in layout order, so a bar's from and to index this list as well as the layout's
        // nodes.
        nodes.push_back(Body(go, BridgeLayout::kNodeMass, n.fixed));
    }
    Transform* bars = s.CreateObject("Bars")->transform();
    for (const auto& b : layout.bars) {
        GameObject* go = s.CreateObject("Bar", bars);
        go->layer = b.layer;
        // The layout gives radians and the rotation takes degrees: a panel's rising diagonal,
        // about 0.785, becomes 45. The pose must be set before the pins below, which measure their
        // anchors from it.
        go->transform()->SetPositionAndRotation(layout.Middle(b), Quat::Euler(0, 0, layout.Angle(b) * kDegreesPerRadian));
        Body(go, BridgeLayout::kBarMassPerUnit * layout.Length(b), false);
        go->AddComponent<BoxCollider2D>()->SetSize({layout.Length(b), BridgeLayout::kBarThickness});
        // One hinge at each end, both on the bar's own object, so a bar starts with two.
        Pin(go, layout.nodes[b.from].at, nodes[b.from]);
        Pin(go, layout.nodes[b.to].at, nodes[b.to]);
    }
    Transform* train = s.CreateObject("Train")->transform();
    std::vector<Rigidbody2D*> cars;
    for (size_t i = 0; i < layout.cars.size(); ++i) {
        GameObject* go = s.CreateObject("Car", train);
        go->layer = BridgeLayout::kCarLayer;
        go->transform()->SetPosition(layout.cars[i]);
        cars.push_back(Body(go, BridgeLayout::kCarMass, false));
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(BridgeLayout::kCarSize);
        box->SetFriction(BridgeLayout::kCarFriction);
        // Only the front car is pushed; the others are pulled through their couplings. The first
        // car has none ahead, so it must not reach the lookup of the previous one.
        if (i == 0) go->AddComponent<ConstantForce2D>()->force = BridgeLayout::kPush;
        else Pin(go, layout.Coupling(i), cars[i - 1]);
    }
}

Rigidbody2D* EngineBridge::Body(GameObject* go, float mass, bool fixed) {
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetMass(mass);
    // Fixed nodes become static and hold up the ends of the bridge.
    if (fixed) rb->SetBodyType(RigidbodyType2D::Static);
    return rb;
}

void EngineBridge::Pin(GameObject* go, Vec2 worldPoint, Rigidbody2D* to) {
    auto* j = go->AddComponent<HingeJoint2D>();
    // The anchor is in the object's own space, so its transform must already be placed. A bar one
    // unit long gets -0.5 and 0.5 along x for its two ends.
    j->SetAnchor(go->transform()->InverseTransformPoint(worldPoint).XY());
    j->SetBreakForce(BridgeLayout::kBreakForce);
    j->SetConnectedBody(to);
}
