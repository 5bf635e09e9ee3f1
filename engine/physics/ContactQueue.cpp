/*
 * Turns Box2D's contacts into enter and exit calls on components. Contacts are counted per pair of
 * objects, so a pair touching with several fixtures gives one enter and, for triggers, one exit;
 * collisions have no exit event. Events are queued as contacts change, because bodies cannot be
 * made or destroyed inside a Box2D step, and Dispatch then tells both sides. Callbacks may destroy
 * objects, so Tell checks its references again before each call.
 */
#include "engine/physics/ContactQueue.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Reads back the pointer that Collider2D::Attach stored in the fixture.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

bool IsTrigger(const b2Contact* c) { return c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor(); }

// A collision is the body's: the wheels on a car's child objects touch for the car.
GameObject* BodyObject(const Collider2D* c) {
    const Rigidbody2D* body = c->attachedRigidbody();
    return body ? body->gameObject() : c->gameObject();
}

}  // namespace

void ContactQueue::BeginContact(b2Contact* contact) {
    Meeting m;
    if (!MeetingOf(contact, m)) return;
    begun[contact] = m;
    // A pair not yet in the map counts from 0. When two wheels of a car reach the same ground
    // object, the first contact makes 1 and is told, the second makes 2 and is not.
    if (++touching[m] == 1) Add(m.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, contact);
}

void ContactQueue::EndContact(b2Contact* contact) {
    const auto it = begun.find(contact);
    if (it == begun.end()) return;
    // Uses the meeting stored at the beginning, since the collider's body or trigger setting may
    // have changed and a fresh key would miss the count.
    const Meeting m = it->second;
    begun.erase(it);
    if (--touching[m] > 0) return;
    touching.erase(m);
    if (m.trigger) Add(Kind::TriggerExit, contact);
}

bool ContactQueue::MeetingOf(b2Contact* contact, Meeting& out) {
    const Collider2D* a = ColliderOf(contact->GetFixtureA());
    const Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return false;
    const bool trigger = IsTrigger(contact);
    // Triggers are matched by the colliders' own objects, collisions by the bodies' objects.
    const auto x = reinterpret_cast<std::uintptr_t>(trigger ? a->gameObject() : BodyObject(a));
    const auto y = reinterpret_cast<std::uintptr_t>(trigger ? b->gameObject() : BodyObject(b));
    // The smaller address goes first, so the pair has one key whichever way round Box2D lists its
    // fixtures.
    out = {std::min(x, y), std::max(x, y), trigger};
    return true;
}

void ContactQueue::Add(Kind kind, b2Contact* contact) {
    // Only the event is skipped; the callers have already counted, so the counts stay right while
    // recording is off.
    if (!recording) return;
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    Event e{kind, a, b, {}, {}, {}};
    // Sensor contacts carry no contact points, so trigger events leave point and velocities at
    // zero.
    if (kind == Kind::CollisionEnter) {
        b2WorldManifold m;
        contact->GetWorldManifold(&m);
        const int n = contact->GetManifold()->pointCount;
        b2Vec2 p = n > 1 ? 0.5f * (m.points[0] + m.points[1]) : m.points[0];
        e.point = FromB2(p);
        // Taken now, because the bodies may move differently by the time of Dispatch.
        e.velocityA = FromB2(contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(p));
        e.velocityB = FromB2(contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(p));
    }
    events.push_back(std::move(e));
}

void ContactQueue::Dispatch() {
    // Callbacks may reload the scene, which clears the queue: work on a copy.
    auto due = std::move(events);
    // A moved-from container has no promised content; clearing it makes it ready for events queued
    // by the callbacks, which wait for the next Dispatch.
    events.clear();
    for (const Event& e : due) {
        Tell(e, e.a, e.b, e.velocityA, e.velocityB);
        Tell(e, e.b, e.a, e.velocityB, e.velocityA);
    }
}

void ContactQueue::Tell(const Event& e, const Ref<Collider2D>& self, const Ref<Collider2D>& other,
                        Vec2 selfVelocity, Vec2 otherVelocity) {
    if (!self || !other || self->IsRemoved()) return;
    const Ref<GameObject> owner(self->gameObject());
    // A copy, because a callback may add or remove components while the loop runs.
    const std::vector<Ref<Component>> receivers(owner->Components().begin(), owner->Components().end());
    for (const Ref<Component>& r : receivers) {
        // An object destroyed by an earlier callback hears nothing more.
        if (!owner || owner->IsDestroyPending() || !other) return;
        Component* c = r.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        Collider2D* them = other.Get();
        switch (e.kind) {
            case Kind::TriggerEnter: c->OnTriggerEnter2D(them); break;
            case Kind::TriggerExit: c->OnTriggerExit2D(them); break;
            case Kind::CollisionEnter:
                // Seen from self: moving at 5 towards something coming at -2 gives -7.
                c->OnCollisionEnter2D(Collision2D{them, self.Get(), BodyObject(them), them->attachedRigidbody(),
                                                  e.point, otherVelocity - selfVelocity});
                break;
        }
    }
}

}  // namespace engine
