#pragma once
#include "engine/math/Vec.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// What a component learns when a collision begins, told from its own object's side. The
// pointers are valid during the callback.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // this object's own collider
    GameObject* gameObject = nullptr;     // the other body's object (of a bare collider, its own)
    Rigidbody2D* rigidbody = nullptr;     // the other object's body (null for a bare collider)
    Vec2 point;                           // where they touch, in world coordinates
    Vec2 relativeVelocity;                // the other side's velocity at the point minus ours
};

}  // namespace engine
