/*
 * Builds and combines the matrices that carry points from model to world to clip space. The makers
 * start from the identity and fill in only what differs, and a product applies its right-hand
 * matrix first.
 */
#include "engine/render/Matrix4.h"

#include <cmath>

namespace engine {

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += At(row, k) * o.At(k, col);
            r.At(row, col) = s;
        }
    return r;
}

Vec3 Matrix4::MultiplyPoint(Vec3 p) const {
    float out[4];
    for (int row = 0; row < 4; ++row)
        out[row] = At(row, 0) * p.x + At(row, 1) * p.y + At(row, 2) * p.z + At(row, 3);
    // Keeps a point level with the eye from dividing by zero.
    const float w = std::abs(out[3]) > 1e-12f ? out[3] : 1e-12f;
    return {out[0] / w, out[1] / w, out[2] / w};
}

Matrix4 Matrix4::Translate(Vec3 t) {
    Matrix4 r;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

Matrix4 Matrix4::Rotate(Quat q) {
    const Vec3 axes[3] = {q * Vec3{1, 0, 0}, q * Vec3{0, 1, 0}, q * Vec3{0, 0, 1}};
    Matrix4 r;
    for (int col = 0; col < 3; ++col) {
        r.At(0, col) = axes[col].x;
        r.At(1, col) = axes[col].y;
        r.At(2, col) = axes[col].z;
    }
    return r;
}

Matrix4 Matrix4::Scale(Vec3 s) {
    Matrix4 r;
    r.At(0, 0) = s.x;
    r.At(1, 1) = s.y;
    r.At(2, 2) = s.z;
    return r;
}

Matrix4 Matrix4::Orthographic(float halfWidth, float halfHeight, float near, float far) {
    Matrix4 r;
    r.At(0, 0) = 1.f / halfWidth;
    r.At(1, 1) = 1.f / halfHeight;
    // With near 1 and far 11 this row is 0.2 * z - 1.2, so 1 maps to -1 and 11 to 1.
    r.At(2, 2) = 2.f / (far - near);
    r.At(2, 3) = -(far + near) / (far - near);
    return r;
}

Matrix4 Matrix4::Perspective(float fovYDegrees, float aspect, float near, float far) {
    // Dividing by 360 halves the angle as well as turning it into radians.
    const float f = 1.f / std::tan(fovYDegrees * 3.14159265f / 360.f);
    Matrix4 r;
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    r.At(2, 2) = (far + near) / (far - near);
    r.At(2, 3) = -2.f * far * near / (far - near);
    // w becomes the depth z itself, so the later division shrinks distant things.
    r.At(3, 2) = 1.f;
    r.At(3, 3) = 0.f;
    return r;
}

Matrix4 Matrix4::Pixels(float width, float height) {
    // Scales first: at width 800, x 400 becomes 1, then 0.
    return Translate({-1, -1, 0}) * Scale({2.f / width, 2.f / height, 1});
}

}  // namespace engine
