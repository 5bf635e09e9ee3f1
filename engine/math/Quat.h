#pragma once
#include "engine/math/Vec.h"

namespace engine {

// Unit quaternion; Euler angles are in degrees, applied Z, then X, then Y.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quat&) const = default;

    static Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, Vec3 axis);
    static Quat Euler(float xDeg, float yDeg, float zDeg);
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    static Quat Slerp(Quat a, Quat b, float t);
    // Straight-line blend the short way round, normalised; t is clamped to [0, 1].
    static Quat Lerp(Quat a, Quat b, float t);

    Quat operator*(const Quat& o) const;
    Vec3 operator*(Vec3 v) const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    Vec3 EulerAngles() const;  // each in [0, 360)
    // Rotation about the z axis in degrees, in (-180, 180].
    float ZAngle() const;
};

}  // namespace engine
