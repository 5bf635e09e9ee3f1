/*
 * Builds a train car by car under a holder, then sets its push and coupling strength from its
 * weight. The order of the holder's children is the order of the train, and AppendWagon relies on
 * it to find the car to couple to. SetStrengths belongs after the last wagon is added and loaded,
 * since a car added later is missing from the mass and keeps its own break force.
 */
#include "game/levels/TrainAssembly.h"

#include "engine/physics/ConstantForce2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "game/levels/CarLoader.h"
#include "game/levels/CargoDraw.h"
#include "game/run/TesterItem.h"

namespace game {

using engine::GameObject;
using engine::Rigidbody2D;
using engine::Transform;

namespace {

float MassOf(const Transform& t) {
    const auto* body = t.gameObject()->GetComponent<Rigidbody2D>();
    return body ? body->mass() : 0.f;
}

}  // namespace

GameObject* TrainAssembly::AppendWagon(const GameObject& wagon, GameObject& holder, float gap,
                                       const std::vector<Vehicle_Mat>& oneSlot,
                                       const std::vector<Vehicle_Mat>& twoSlots) {
    Transform* hx = holder.transform();
    GameObject* car = holder.scene()->Instantiate(wagon, hx->position(), engine::Quat::Identity(), hx);
    Transform* cx = car->transform();
    // The clone is the last child, so the car ahead has the index before it. The holder must
    // already contain a car.
    Transform* prev = hx->GetChild(size_t(cx->GetSiblingIndex() - 1));
    const auto* item = car->GetComponent<TesterItem>();
    // The clone was placed at the holder's height, and y_pos lifts it from there. A car ahead at x
    // 10 with a gap of 3.15 puts this one at 6.85.
    cx->SetPosition({prev->position().x - gap, cx->position().y + (item ? item->y_pos : 0.f), 0});
    CarLoader::Load(*car, oneSlot, twoSlots, CargoDraw::Next);
    if (auto* coupling = car->GetComponent<engine::HingeJoint2D>())
        coupling->SetConnectedBody(prev->gameObject()->GetComponent<Rigidbody2D>());
    return car;
}

float TrainAssembly::CountedMass(const GameObject& holder) {
    float sum = 0;
    for (const Transform* car : holder.transform()->Children()) {
        sum += MassOf(*car);
        for (const Transform* part : car->Children()) sum += MassOf(*part);
    }
    return sum;
}

void TrainAssembly::SetStrengths(GameObject& holder, GameObject* locomotive) {
    // A counted mass of 50 gives a push of 300 and a break force of 600.
    const float push = 4.f * CountedMass(holder) + 100.f;
    if (locomotive)
        if (auto* force = locomotive->GetComponent<engine::ConstantForce2D>()) force->force = {push, 0};
    for (const Transform* car : holder.transform()->Children())
        if (auto* coupling = car->gameObject()->GetComponent<engine::HingeJoint2D>()) coupling->SetBreakForce(push + 300.f);
}

void TrainAssembly::HoldStill(GameObject& holder) {
    for (Rigidbody2D* body : holder.GetComponentsInChildren<Rigidbody2D>(true)) body->Hold();
}

}  // namespace game
