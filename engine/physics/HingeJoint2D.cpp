/*
 * Keeps one Box2D revolute joint in step with the component's settings. A change of body, anchor
 * or collision flag goes through Connect, which drops the old joint and builds a new one when both
 * bodies are simulated. OnEnable enlists with the current world and OnDisable undoes that, while
 * Forget only drops the pointers, because the simulation takes the joint with it.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Pose2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void HingeJoint2D::SetConnectedBody(Ref<Rigidbody2D> body) {
    connected = body;
    Connect();
}

void HingeJoint2D::SetAnchor(Vec2 a) {
    anchorValue = a;
    Connect();
}

void HingeJoint2D::SetEnableCollision(bool on) {
    collideConnected = on;
    Connect();
}

Vec2 HingeJoint2D::reactionForce() const {
    // Box2D keeps the impulse of the last step and multiplies it by the inverse step: an impulse
    // of 2 at 50 steps a second is 100 newtons.
    return joint ? FromB2(joint->GetReactionForce(world->inverseStep())) : Vec2{};
}

void HingeJoint2D::OnEnable() {
    world = PhysicsWorld::Current();
    if (!world) return;
    live = true;
    world->Enlist(this);
    Connect();
}

void HingeJoint2D::OnDisable() {
    // Not live means no world was found on enabling or Forget has run; world is null then.
    if (!live) return;
    Disconnect();
    world->Delist(this);
    live = false;
    world = nullptr;
}

// Both sides are taken from the anchor's world point now, so the bodies stay where they are.
void HingeJoint2D::Connect() {
    Disconnect();
    if (!live) return;
    Rigidbody2D* own = GetComponent<Rigidbody2D>();
    Rigidbody2D* other = connected.Get();
    if (!own || !other || own == other || !own->IsSimulated() || !other->IsSimulated()) return;
    const Pose2D a = Pose2D::Of(*own->transform());
    const Pose2D b = Pose2D::Of(*other->transform());
    const Vec2 point = transform()->TransformPoint(Vec3(anchorValue)).XY();
    b2RevoluteJointDef def;
    def.bodyA = own->body;
    def.bodyB = other->body;
    def.localAnchorA = ToB2(a.ToLocal(point));
    def.localAnchorB = ToB2(b.ToLocal(point));
    def.referenceAngle = b.angle - a.angle;
    def.collideConnected = collideConnected;
    // DestructionRelay finds the component through this pointer when a body takes the joint with
    // it.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint = world->simulation().CreateJoint(&def);
}

void HingeJoint2D::Disconnect() {
    if (joint) world->simulation().DestroyJoint(joint);
    joint = nullptr;
}

bool HingeJoint2D::Involves(const Rigidbody2D* body) const {
    return connected.Get() == body || GetComponent<Rigidbody2D>() == body;
}

bool HingeJoint2D::IsOverloaded() const {
    if (!joint || breakLimit.IsUnlimited()) return false;
    return joint->GetReactionForce(world->inverseStep()).Length() > breakLimit.newtons;
}

void HingeJoint2D::Forget() {
    live = false;
    world = nullptr;
    joint = nullptr;
}

}  // namespace engine
