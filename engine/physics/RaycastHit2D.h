#pragma once
#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider2D;

// One collider met by a ray.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point;        // where the ray enters it (the origin, for a collider around the origin)
    Vec2 normal;       // the surface normal there (against the ray, for one around the origin)
    float distance = 0;
};

}  // namespace engine
