/*
 * Ties a scene object to a Box2D body and carries its placement both ways. Settings live in fields
 * and are copied to the body while there is one, so they can be set before it is made and outlast
 * it. A transform change reaches the body through OnTransformChanged, as a jump or, for a
 * kinematic body while time runs, as a target that StartMove and FinishMove handle around a step.
 * WriteBack takes the simulated pose back to the transform. Those last three use the body
 * unchecked, so it must exist when they run.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Box2D's SetMassData turns a mass of zero or less into 1 kg, so SetMass keeps above that.
constexpr float kMinMass = 0.0001f;

// A held body is kinematic with no velocity: nothing pushes it, and it keeps its colliders.
b2BodyType B2Type(RigidbodyType2D type, bool held) {
    switch (type) {
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Dynamic: break;
    }
    // Holding matters only here, since a static or kinematic type has already returned.
    return held ? b2_kinematicBody : b2_dynamicBody;
}

bool HasDenseFixture(const b2Body& body) {
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        if (f->GetDensity() > 0) return true;
    return false;
}

// -0 and +0 apart, as their sines are.
uint32_t BitsOf(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
    type = t;
    ApplyType();
}

void Rigidbody2D::SetMass(float kg) {
    massValue = std::max(kg, kMinMass);
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float s) {
    gravity = s;
    if (body) body->SetGravityScale(s);
}

void Rigidbody2D::SetLinearDrag(float d) {
    linearDamping = d;
    if (body) body->SetLinearDamping(d);
}

void Rigidbody2D::SetAngularDrag(float d) {
    angularDamping = d;
    if (body) body->SetAngularDamping(d);
}

void Rigidbody2D::SetFreezeRotation(bool on) {
    fixedRotation = on;
    if (!body) return;
    body->SetFixedRotation(on);
    // SetFixedRotation makes Box2D weigh the body by density again, so the authored mass has to be
    // put back.
    ApplyMass();
}

void Rigidbody2D::SetHeldStill(bool on) {
    if (held == on) return;
    held = on;
    movePending = false;
    ApplyType();
}

Vec2 Rigidbody2D::velocity() const { return body ? FromB2(body->GetLinearVelocity()) : storedVelocity; }

void Rigidbody2D::SetVelocity(Vec2 v) {
    storedVelocity = v;
    if (body && !held) body->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return body ? body->GetAngularVelocity() * kRadToDeg : storedAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    storedAngularVelocity = degreesPerSecond;
    if (body && !held) body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::AddForce(Vec2 force) {
    // The true wakes a sleeping body, on which Box2D would otherwise drop the force.
    if (body && !held) body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::OnEnable() {
    world = PhysicsWorld::Current();
    if (!world) return;
    CreateBody();
    world->Enlist(this);
    Adopt();
    ReconnectJoints();
}

void Rigidbody2D::OnDisable() {
    if (body) {
        // Both velocities are read while the body still exists, and CreateBody hands them to the
        // next one.
        storedVelocity = velocity();
        storedAngularVelocity = angularVelocity();
        world->Delist(this);
        DestroyBody();
    }
    world = nullptr;
}

void Rigidbody2D::CreateBody() {
    const Pose2D pose = Pose2D::Of(*transform());
    b2BodyDef def;
    def.type = B2Type(type, held);
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    def.gravityScale = gravity;
    def.linearDamping = linearDamping;
    def.angularDamping = angularDamping;
    def.fixedRotation = fixedRotation;
    if (!held) {
        def.linearVelocity = ToB2(storedVelocity);
        def.angularVelocity = storedAngularVelocity * kDegToRad;
    }
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = world->simulation().CreateBody(&def);
    // Noted now, so that the first transform change is not taken for a new parent.
    parentSeen = transform()->parent();
    NotePlacement();
    // There are no fixtures yet, so a dynamic body gets its mass here without rotational inertia.
    ApplyMass();
}

void Rigidbody2D::DestroyBody() {
    b2Body* going = body;
    // Cleared before the body goes, so that anything called back during DestroyBody finds this
    // component without one.
    body = nullptr;
    movePending = false;
    // Its fixtures and joints go with it and say so; the colliders then look for another body.
    world->simulation().DestroyBody(going);
    // The loop runs over a list of its own, so changes to colliders while detaching and attaching
    // cannot upset it.
    auto mine = std::move(colliders);
    colliders.clear();
    for (Collider2D* c : mine) {
        c->Detach();
        if (c->live && c->isActiveAndEnabled() && !c->gameObject()->IsDestroyPending()) c->Attach();
    }
}

// Colliders below this object that belonged to a body further up, or to none, come here.
void Rigidbody2D::Adopt() {
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>())
        if (c->live && c->attached != this && c->FindBody() == this) {
            c->Detach();
            c->Attach();
        }
}

void Rigidbody2D::ReconnectJoints() {
    for (HingeJoint2D* j : world->joints())
        if (!j->IsConnected() && j->Involves(this)) j->Connect();
}

void Rigidbody2D::ApplyType() {
    if (!body) return;
    const b2BodyType t = B2Type(type, held);
    if (body->GetType() != t) body->SetType(t);
    if (held) {
        // Box2D clears velocity by itself only on a change to static; a body turned kinematic
        // would drift on.
        body->SetLinearVelocity(b2Vec2_zero);
        body->SetAngularVelocity(0);
    }
    ApplyMass();
}

// Box2D weighs bodies by density; here the authored mass counts, spread like the areas.
void Rigidbody2D::ApplyMass() {
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Goes back to the weight by density, since GetMassData would otherwise return the mass set
    // last time, stale once fixtures change.
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    if (HasDenseFixture(*body) && md.mass > 0) {
        // Inertia grows in proportion to mass. If the densities give 4 kg and an inertia of 2, an
        // authored 1 kg scales it by 0.25 to 0.5. This comes before md.mass is overwritten, as the
        // ratio needs the old mass.
        md.I *= massValue / md.mass;
        md.mass = massValue;
    } else {
        md.mass = massValue;
        md.center = b2Vec2_zero;
        // With no weight to spread, the body is a point mass at its origin; Box2D takes zero
        // inertia to mean that torques do not turn it.
        md.I = 0;
    }
    body->SetMassData(&md);
}

bool Rigidbody2D::MovesAsKinematic() const {
    // While time stands still a moved kinematic body jumps, so that queries find it there.
    return type == RigidbodyType2D::Kinematic && !held && Time::timeScale > 0;
}

void Rigidbody2D::OnTransformChanged() {
    if (!body) return;
    if (transform()->parent() != parentSeen) {
        parentSeen = transform()->parent();
        world->HierarchyChanged();
    }
    NotePlacement();
    const Pose2D pose = Pose2D::Of(*transform());
    if (MovesAsKinematic()) {
        // Only the target is kept, so of several placements before a step the last one counts.
        movePending = true;
        moveTarget = pose;
        return;
    }
    movePending = false;
    body->SetTransform(ToB2(pose.position), pose.angle);
    // SetTransform does not wake a sleeping body, which could then hang where it was put.
    if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
}

// Gives the body the velocity that covers the way to moveTarget in one step, so that it meets
// others as a moving body: 0.1 m in a dt of 0.02 s makes 5 m/s. dt must be above zero.
void Rigidbody2D::StartMove(float dt) {
    velocityBeforeMove = FromB2(body->GetLinearVelocity());
    angularVelocityBeforeMove = body->GetAngularVelocity();
    const b2Vec2 d = ToB2(moveTarget.position) - body->GetPosition();
    // Takes the shorter way round: from 3.0 to -3.0 radians the difference of -6 becomes about
    // 0.28.
    const float turn = std::remainder(moveTarget.angle - body->GetAngle(), kTwoPi);
    body->SetLinearVelocity((1.f / dt) * d);
    body->SetAngularVelocity(turn / dt);
}

// Must follow StartMove, whose saved velocities it restores. Setting the pose outright removes
// rounding, whole turns and any distance cut off by Box2D's limit on travel per step.
void Rigidbody2D::FinishMove() {
    body->SetTransform(ToB2(moveTarget.position), moveTarget.angle);
    body->SetLinearVelocity(ToB2(velocityBeforeMove));
    body->SetAngularVelocity(angularVelocityBeforeMove);
    movePending = false;
}

void Rigidbody2D::NotePlacement() {
    depth = transform()->position().z;
    const Quat q = transform()->rotation();
    // A turn purely about z has no x or y part, so the costlier Euler angles are worked out only
    // for other turns.
    tilted = q.x != 0 || q.y != 0;
    const Vec3 e = tilted ? q.EulerAngles() : Vec3{};
    tilt = {e.x, e.y};
}

// Runs for every moving body on every step, so it keeps to one sine and cosine at most.
void Rigidbody2D::WriteBack() {
    if (held || body->GetType() == b2_staticBody) return;
    const b2Vec2& p = body->GetPosition();
    const float angle = body->GetAngle();
    Quat q;
    if (tilted) {
        q = Quat::Euler(tilt.x, tilt.y, angle * kRadToDeg);
    } else if (BitsOf(angle) == writtenAngle) {
        q = writtenTurn;
    } else {
        // A turn about z needs only the sine and cosine of half the angle: a quarter turn gives
        // about 0.707 for both.
        q.z = std::sin(angle * 0.5f);
        q.w = std::cos(angle * 0.5f);
        writtenAngle = BitsOf(angle);
        writtenTurn = q;
    }
    transform()->SetFromSimulation({p.x, p.y, depth}, q);
}

// Counts the ancestors, so an object without a parent has depth 0.
int Rigidbody2D::Depth() const {
    int d = 0;
    for (const Transform* t = transform()->parent(); t; t = t->parent()) ++d;
    return d;
}

// Drops the pointers without destroying the body or detaching colliders, unlike DestroyBody.
// Velocities are not saved either, so the getters then return the last stored ones.
void Rigidbody2D::Forget() {
    body = nullptr;
    world = nullptr;
    colliders.clear();
    movePending = false;
}

}  // namespace engine
