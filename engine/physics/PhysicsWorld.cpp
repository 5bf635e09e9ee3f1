/*
 * Owns the Box2D world and runs the fixed step over the components enlisted with it. The lists
 * hold plain pointers, so a component must delist itself before it is destroyed. Contacts are
 * recorded only while the solver runs and told last, when transforms are already written and
 * overloaded joints are gone.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_world.h>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ConstantForce2D.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/DestructionRelay.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : config(settings),
      categories(config),
      contacts(std::make_unique<ContactQueue>()),
      relay(std::make_unique<DestructionRelay>()) {
    NewSimulation();
}

// Components still listed must drop their Box2D pointers before the simulation goes.
PhysicsWorld::~PhysicsWorld() { SceneUnloading(); }

PhysicsWorld* PhysicsWorld::Current() {
    return Engine::HasCurrent() ? Engine::Current().Get<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::NewSimulation() {
    // Replacing sim destroys the old world. Box2D makes no SayGoodbye calls then, which is why
    // SceneUnloading has the components forget first.
    sim = std::make_unique<b2World>(ToB2(config.gravity));
    sim->SetContactListener(contacts.get());
    sim->SetDestructionListener(relay.get());
}

template <class T>
void PhysicsWorld::ForgetAll(std::vector<T*>& list) {
    for (T* member : list) member->Forget();
    list.clear();
}

void PhysicsWorld::SceneUnloading() {
    // Box2D's objects all go with the old simulation; the components only forget them.
    std::apply([](auto&... lists) { (ForgetAll(lists), ...); }, members);
    // This cached order holds the same raw pointers as the lists; the next Enlist marks it for
    // rebuilding.
    writeOrder.clear();
    contacts->Clear();
    NewSimulation();
}

void PhysicsWorld::FixedStep(float dt) {
    if (dt <= 0) return;
    // A step of 0.02 gives 50. Joints use it to turn impulses into forces, so it is set before the
    // solver runs.
    invDt = 1.f / dt;
    StartMoves(dt);
    ApplyForces();
    contacts->Record(true);
    sim->Step(dt, config.velocityIterations, config.positionIterations);
    contacts->Record(false);
    FinishMoves();
    WriteBack();
    BreakJoints();
    contacts->Dispatch();
}

void PhysicsWorld::StartMoves(float dt) {
    for (Rigidbody2D* rb : std::get<std::vector<Rigidbody2D*>>(members))
        if (rb->movePending) rb->StartMove(dt);
}

void PhysicsWorld::FinishMoves() {
    for (Rigidbody2D* rb : std::get<std::vector<Rigidbody2D*>>(members))
        if (rb->movePending) rb->FinishMove();
}

void PhysicsWorld::ApplyForces() {
    for (ConstantForce2D* f : std::get<std::vector<ConstantForce2D*>>(members)) f->Apply();
}

void PhysicsWorld::WriteBack() {
    // Sorted again only after a change of members or hierarchy. Depths 2, 0, 1 become 0, 1, 2, so
    // a parent is placed before its children; bodies of equal depth keep the order in which they
    // were enabled.
    if (writeOrderDirty) {
        writeOrder = std::get<std::vector<Rigidbody2D*>>(members);
        std::vector<std::pair<int, Rigidbody2D*>> byDepth;
        for (Rigidbody2D* rb : writeOrder) byDepth.emplace_back(rb->Depth(), rb);
        std::stable_sort(byDepth.begin(), byDepth.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < byDepth.size(); ++i) writeOrder[i] = byDepth[i].second;
        writeOrderDirty = false;
    }
    for (Rigidbody2D* rb : writeOrder) rb->WriteBack();
}

void PhysicsWorld::BreakJoints() {
    // Joints are collected first because removing one can change the list being walked. The Ref is
    // tested again in case an earlier removal took that joint too.
    std::vector<Ref<HingeJoint2D>> broken;
    for (HingeJoint2D* j : joints())
        if (j->IsOverloaded()) broken.emplace_back(j);
    for (auto& j : broken)
        if (j) j->gameObject()->scene()->RemoveComponentNow(j.Get());
}

}  // namespace engine
