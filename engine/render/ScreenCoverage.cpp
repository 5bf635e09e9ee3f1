#include "engine/render/ScreenCoverage.h"

#include <array>
#include <cstddef>

#include "engine/render/Matrix4.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {
struct Point {
    float x, y;
};

// The vertex in normalised device coordinates; false when it lies outside the depth range
// or behind the eye.
bool Project(const Matrix4& m, Vec3 p, Point& out) {
    const float x = m.At(0, 0) * p.x + m.At(0, 1) * p.y + m.At(0, 2) * p.z + m.At(0, 3);
    const float y = m.At(1, 0) * p.x + m.At(1, 1) * p.y + m.At(1, 2) * p.z + m.At(1, 3);
    const float z = m.At(2, 0) * p.x + m.At(2, 1) * p.y + m.At(2, 2) * p.z + m.At(2, 3);
    const float w = m.At(3, 0) * p.x + m.At(3, 1) * p.y + m.At(3, 2) * p.z + m.At(3, 3);
    if (w <= 0.f || z < -w || z > w) return false;
    out = {x / w, y / w};
    return true;
}

float Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// A convex polygon contains a point when the point is on the inner side of every edge.
bool ConvexContains(const std::array<Point, 4>& poly, float turn, Point p) {
    for (size_t i = 0; i < poly.size(); ++i)
        if (Cross(poly[i], poly[(i + 1) % poly.size()], p) * turn < 0.f) return false;
    return true;
}

bool QuadCovers(const std::array<Point, 4>& q) {
    float turn = 0.f;
    for (size_t i = 0; i < q.size(); ++i) {
        const float c = Cross(q[i], q[(i + 1) % 4], q[(i + 2) % 4]);
        if (c == 0.f || (turn != 0.f && (c > 0.f) != (turn > 0.f))) return false;  // not convex
        turn = c;
    }
    for (Point corner : {Point{-1, -1}, Point{1, -1}, Point{1, 1}, Point{-1, 1}})
        if (!ConvexContains(q, turn, corner)) return false;
    return true;
}
}  // namespace

bool ScreenCoverage::Covers(const Mesh& mesh, const Matrix4& modelViewProjection) {
    const auto& ix = mesh.indices;
    // A quad face is two triangles (a b c) (a c d), the way meshes lay their faces out.
    for (size_t i = 0; i + 6 <= ix.size(); i += 3) {
        if (ix[i + 3] != ix[i] || ix[i + 4] != ix[i + 2]) continue;
        std::array<Point, 4> q{};
        const uint32_t corners[4] = {ix[i], ix[i + 1], ix[i + 2], ix[i + 5]};
        bool inRange = true;
        for (size_t k = 0; k < 4 && inRange; ++k)
            inRange = corners[k] < mesh.vertices.size() &&
                      Project(modelViewProjection, mesh.vertices[corners[k]].position, q[k]);
        if (inRange && QuadCovers(q)) return true;
    }
    return false;
}

}  // namespace engine
