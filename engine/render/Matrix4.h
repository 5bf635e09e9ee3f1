#pragma once
#include <array>

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

namespace engine {

// A 4x4 matrix in column-major order, as OpenGL reads it. The world is left-handed
// (x right, y up, z away from the viewer) and so is clip space, so no axis is flipped.
struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int col) { return m[size_t(col * 4 + row)]; }
    float At(int row, int col) const { return m[size_t(col * 4 + row)]; }

    Matrix4 operator*(const Matrix4& o) const;
    // The point with w = 1, divided by the resulting w.
    Vec3 MultiplyPoint(Vec3 p) const;

    static Matrix4 Translate(Vec3 t);
    static Matrix4 Rotate(Quat q);
    static Matrix4 Scale(Vec3 s);
    static Matrix4 TRS(Vec3 t, Quat q, Vec3 s) { return Translate(t) * Rotate(q) * Scale(s); }
    // Depth along the view direction maps near..far to -1..1.
    static Matrix4 Orthographic(float halfWidth, float halfHeight, float near, float far);
    static Matrix4 Perspective(float fovYDegrees, float aspect, float near, float far);
    // Pixels with origin bottom-left to clip space.
    static Matrix4 Pixels(float width, float height);
};

}  // namespace engine
