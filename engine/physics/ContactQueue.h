#pragma once
#include <box2d/b2_world_callbacks.h>

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider2D;

// Gathers the trigger enters and leaves and the collision begins of one physics step, then
// tells them to the components of both objects once the step is over, when callbacks may
// create, move and destroy objects. Contacts that end outside a step (a collider removed,
// a body type changed) end silently. Two objects meet once however many of their colliders
// touch (a car on its wheels): the first touching pair begins the contact, the last one ends it.
// A collision is told as the bodies' objects meeting, so the colliders of a body's child
// objects touch for the body; triggers are told as the colliders' objects.
class ContactQueue : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void Record(bool on) { recording = on; }
    void Dispatch();
    // With the simulation: its contacts go without a word.
    void Clear() {
        events.clear();
        begun.clear();
        touching.clear();
    }

private:
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind;
        Ref<Collider2D> a, b;
        Vec2 point, velocityA, velocityB;
    };
    // Two objects, in address order, and whether they meet as a trigger.
    struct Meeting {
        std::uintptr_t first = 0, second = 0;
        bool trigger = false;
        auto operator<=>(const Meeting&) const = default;
    };
    static bool MeetingOf(b2Contact* contact, Meeting& out);
    void Add(Kind kind, b2Contact* contact);
    static void Tell(const Event& e, const Ref<Collider2D>& self, const Ref<Collider2D>& other, Vec2 selfVelocity,
                     Vec2 otherVelocity);

    bool recording = false;
    std::vector<Event> events;
    // The meeting each touching contact began, so it ends the same one; and the number of
    // touching contacts of each meeting.
    std::map<const b2Contact*, Meeting> begun;
    std::map<Meeting, int> touching;
};

}  // namespace engine
