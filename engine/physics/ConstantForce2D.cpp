#include "engine/physics/ConstantForce2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

void ConstantForce2D::OnEnable() {
    world = PhysicsWorld::Current();
    if (world) world->Enlist(this);
}

void ConstantForce2D::OnDisable() {
    if (world) world->Delist(this);
    world = nullptr;
}

void ConstantForce2D::Apply() const {
    if (force == Vec2{}) return;  // a zero push must not keep the body awake
    if (auto* rb = GetComponent<Rigidbody2D>()) rb->AddForce(force);
}

}  // namespace engine
