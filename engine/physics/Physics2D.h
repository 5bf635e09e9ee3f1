#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// Queries on the running physics world. They see every collider where it is now, at its
// current size, triggers included, even while time stands still.
class Physics2D {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // Every collider on the ray, nearest first; one that contains the origin comes first,
    // at distance 0. A zero direction meets nothing.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                                                uint32_t layerMask = kAllLayers);
    // A collider that contains the point, or null.
    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
};

}  // namespace engine
