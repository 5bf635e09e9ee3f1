/*
 * Ties a collider to a Box2D fixture: Attach makes it on the nearest simulated body at or above
 * the object, or else on a static body of its own, Refit reshapes it in place, and Detach removes
 * it. At most one of attached and ownBody is set, and frame holds the placement the shape was last
 * fitted to. Settings changed while there is no fixture are only stored, and Attach reads them
 * when it builds one. A change of shape or density must be followed by ApplyMass on the attached
 * body.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Pose2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void Collider2D::SetTrigger(bool on) {
    trigger = on;
    if (!fixture) return;
    fixture->SetSensor(on);
    // A trigger has density 0 and adds no mass. Box2D does not update the body's mass when a
    // density changes, hence ApplyMass.
    fixture->SetDensity(Density());
    if (attached) attached->ApplyMass();
}

void Collider2D::SetOffset(Vec2 o) {
    offsetValue = o;
    Refit();
}

void Collider2D::SetFriction(float f) {
    frictionValue = f;
    if (!fixture) return;
    fixture->SetFriction(f);
    // Touching pairs mixed their friction when they met.
    for (b2ContactEdge* e = fixture->GetBody()->GetContactList(); e; e = e->next)
        if (e->contact->GetFixtureA() == fixture || e->contact->GetFixtureB() == fixture) e->contact->ResetFriction();
}

void Collider2D::OnEnable() {
    world = PhysicsWorld::Current();
    // With no world, live stays false and the later callbacks do nothing.
    if (!world) return;
    live = true;
    world->Enlist(this);
    Attach();
}

void Collider2D::OnDisable() {
    if (!live) return;
    // Detach destroys the static body through world, so it must run before world is cleared.
    Detach();
    world->Delist(this);
    live = false;
    world = nullptr;
}

void Collider2D::OnTransformChanged() {
    if (!live) return;
    Rigidbody2D* body = FindBody();
    // A new parent, or a body that began or ceased to be simulated, can change the host; a fixture
    // cannot move between bodies, so it is made anew.
    if (body != attached) {
        Detach();
        Attach();
        return;
    }
    if (ownBody) {
        const Pose2D pose = Pose2D::Of(*transform());
        ownBody->SetTransform(ToB2(pose.position), pose.angle);
    }
    // The frame is relative to the body, so when both move together and it comes out equal, the
    // refit, which would wake the body, is skipped.
    if (FrameIn(attached) != frame) Refit();
}

// Box2D looks at the touching pairs again at its next step, and parts those that may no
// longer touch.
void Collider2D::OnLayerChanged() {
    if (fixture) fixture->SetFilterData(Filter());
}

b2Filter Collider2D::Filter() const {
    const LayerCategories::Bits bits = world->CategoriesOf(gameObject()->layer);
    b2Filter f;
    f.categoryBits = bits.category;
    f.maskBits = bits.mask;
    return f;
}

Rigidbody2D* Collider2D::FindBody() const {
    // Starts at the collider's own object; a body that is not simulated is passed over and the
    // search goes on upwards.
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>(); rb && rb->IsSimulated()) return rb;
    return nullptr;
}

// Placement of the shape in the frame of the body it belongs to, or of its own object.
Collider2D::Frame Collider2D::FrameIn(const Rigidbody2D* body) const {
    const Transform& own = *transform();
    const Pose2D host = Pose2D::Of(body ? *body->transform() : own);
    const Vec3 s = own.lossyScale();
    Frame f;
    f.center = host.ToLocal(own.TransformPoint(Vec3(offsetValue)).XY());
    // The remainder keeps the angle within half a turn: a collider at 350 degrees on a body at 10
    // gives -20, not 340. A static body of its own already carries the rotation, so there the
    // angle is 0.
    f.angle = body ? std::remainder(own.rotation().ZAngle() * kDegToRad - host.angle, kTwoPi) : 0.f;
    f.scale = {std::abs(s.x), std::abs(s.y)};
    return f;
}

void Collider2D::Attach() {
    attached = FindBody();
    b2Body* host = nullptr;
    if (attached) {
        host = attached->body;
    } else {
        const Pose2D pose = Pose2D::Of(*transform());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(pose.position);
        def.angle = pose.angle;
        ownBody = host = world->simulation().CreateBody(&def);
    }
    frame = FrameIn(attached);
    const std::unique_ptr<b2Shape> shape = NewShape();
    Fit(*shape, frame);
    b2FixtureDef def;
    def.shape = shape.get();
    def.density = Density();
    def.friction = frictionValue;
    def.isSensor = trigger;
    def.filter = Filter();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // Box2D clones the shape, so the local one may go when this method ends.
    fixture = host->CreateFixture(&def);
    if (attached) {
        attached->colliders.push_back(this);
        attached->ApplyMass();
    }
}

void Collider2D::Detach() {
    if (ownBody) {
        world->simulation().DestroyBody(ownBody);  // takes the fixture along
        ownBody = nullptr;
    } else if (fixture) {
        fixture->GetBody()->DestroyFixture(fixture);
    }
    fixture = nullptr;
    if (!attached) return;
    auto& list = attached->colliders;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Runs after the fixture is gone, so the mass no longer counts it.
    attached->ApplyMass();
    attached = nullptr;
}

void Collider2D::Refit() {
    if (!fixture) return;
    frame = FrameIn(attached);
    Fit(*fixture->GetShape(), frame);
    b2Body* host = fixture->GetBody();
    if (attached) attached->ApplyMass();
    // Setting the body where it is refreshes its shapes' bounds in the broad phase.
    host->SetTransform(host->GetPosition(), host->GetAngle());
    // A sleeping body would not react to its new shape.
    if (host->GetType() == b2_dynamicBody) host->SetAwake(true);
}

// Drops the pointers without calling Box2D, so they may already be dead; a later OnDisable sees
// live false and returns.
void Collider2D::Forget() {
    live = false;
    world = nullptr;
    attached = nullptr;
    ownBody = nullptr;
    fixture = nullptr;
}

}  // namespace engine
