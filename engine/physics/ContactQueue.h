#pragma once
#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider2D;

// Gathers the trigger enters and leaves and the collision begins of one physics step, then
// tells them to the components of both objects once the step is over, when callbacks may
// create, move and destroy objects. Contacts that end outside a step (a collider removed,
// a body type changed) end silently.
class ContactQueue : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void Record(bool on) { recording = on; }
    void Dispatch();
    void Clear() { events.clear(); }

private:
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind;
        Ref<Collider2D> a, b;
        Vec2 point, velocityA, velocityB;
    };
    void Add(Kind kind, b2Contact* contact);
    static void Tell(const Event& e, const Ref<Collider2D>& self, const Ref<Collider2D>& other, Vec2 selfVelocity,
                     Vec2 otherVelocity);

    bool recording = false;
    std::vector<Event> events;
};

}  // namespace engine
