#pragma once
#include <cmath>

#include "engine/math/Vec.h"

namespace engine {

class Transform;

// A placement in the plane: where physics sees an object (its x and y, its turn about z).
struct Pose2D {
    Vec2 position;
    float angle = 0;  // radians

    static Pose2D Of(const Transform& t);

    Vec2 ToLocal(Vec2 world) const {
        const float c = std::cos(angle), s = std::sin(angle);
        const Vec2 d = world - position;
        return {c * d.x + s * d.y, -s * d.x + c * d.y};
    }
};

}  // namespace engine
