/*
 * Clears the raw pointer a component keeps to its Box2D joint or fixture when Box2D destroys that
 * object along with its body, so the component never uses it again.
 */
#include "engine/physics/DestructionRelay.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"

namespace engine {

void DestructionRelay::SayGoodbye(b2Joint* joint) {
    if (auto* h = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) h->joint = nullptr;
}

void DestructionRelay::SayGoodbye(b2Fixture* fixture) {
    if (auto* c = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer)) c->fixture = nullptr;
}

}  // namespace engine
