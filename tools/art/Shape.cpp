/*
 * Builds regions as distance functions that nest: each operator copies its operands into a new
 * closure, and evaluating the result runs the whole chain for that point. Moves, turns and
 * scalings leave the shape alone and apply the inverse to the query point. Combined shapes keep
 * the right sign, but their value can differ from the true distance.
 */
#include "tools/art/Shape.h"

#include <algorithm>
#include <numbers>

namespace art {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Brings an angle into a single turn from 0, as fmod keeps the sign: -π/2 becomes 3π/2.
float WrapAngle(float a) {
    a = std::fmod(a, kTurn);
    return a < 0 ? a + kTurn : a;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float len2 = Vec2::Dot(ab, ab);
    // Clamping picks the nearest point between the ends; when a equals b, it is the distance to
    // that point.
    float t = len2 > 0 ? std::clamp(Vec2::Dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
    return (ap - ab * t).Length();
}

}  // namespace

Shape Shape::Circle(Vec2 centre, float radius) {
    return Shape([=](Vec2 p) { return (p - centre).Length() - radius; });
}

Shape Shape::Box(Vec2 centre, Vec2 halfSize, float radius) {
    return Shape([=](Vec2 p) {
        // Measures from a box shrunk by `radius`, which is taken off again at the end. For half
        // size (10, 5) and radius 2, a point 12 to the right has qx = 4 and qy = -3, giving 4 - 2
        // = 2. The radius should not exceed the smaller half size.
        float qx = std::abs(p.x - centre.x) - halfSize.x + radius;
        float qy = std::abs(p.y - centre.y) - halfSize.y + radius;
        float outside = Vec2(std::max(qx, 0.f), std::max(qy, 0.f)).Length();
        return outside + std::min(std::max(qx, qy), 0.f) - radius;
    });
}

Shape Shape::Segment(Vec2 a, Vec2 b, float halfWidth) {
    return Shape([=](Vec2 p) { return SegmentDistance(p, a, b) - halfWidth; });
}

Shape Shape::Polygon(std::vector<Vec2> points) {
    return Shape([pts = std::move(points)](Vec2 p) {
        float nearest = 1e30f;
        bool inside = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            Vec2 a = pts[i], b = pts[j];
            nearest = std::min(nearest, SegmentDistance(p, a, b));
            // Even-odd test: each edge crossed to the right of the point flips `inside`.
            // Horizontal edges fail the first condition, so the division never sees a zero height.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    });
}

Shape Shape::Star(Vec2 centre, float outerRadius, float innerRadius, int points, float rotation) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between outer and inner radius; five points give ten corners 36
        // degrees apart, the first straight up when y runs down.
        float angle = rotation - std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / points;
        float r = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * r);
    }
    return Polygon(std::move(corners));
}

Shape Shape::Arc(Vec2 centre, float radius, float halfWidth, float from, float to) {
    // Wrapping lets an arc pass angle 0: from 3π/2 to π/2 spans π. A difference of exactly one
    // turn becomes 0 and leaves just a dot.
    float span = WrapAngle(to - from);
    Vec2 start = centre + Vec2(std::cos(from), std::sin(from)) * radius;
    Vec2 end = centre + Vec2(std::cos(to), std::sin(to)) * radius;
    return Shape([=](Vec2 p) {
        Vec2 q = p - centre;
        if (WrapAngle(std::atan2(q.y, q.x) - from) <= span) return std::abs(q.Length() - radius) - halfWidth;
        // Beyond the sweep the nearer end point decides, which makes the round caps.
        return std::min((p - start).Length(), (p - end).Length()) - halfWidth;
    });
}

Shape Shape::HalfPlane(Vec2 point, Vec2 outward) {
    Vec2 n = outward / outward.Length();
    return Shape([=](Vec2 p) { return -Vec2::Dot(p - point, n); });
}

Shape Shape::operator|(const Shape& other) const {
    return Shape([a = *this, b = other](Vec2 p) { return std::min(a(p), b(p)); });
}

Shape Shape::operator&(const Shape& other) const {
    return Shape([a = *this, b = other](Vec2 p) { return std::max(a(p), b(p)); });
}

Shape Shape::operator-(const Shape& other) const {
    // Negating a distance swaps inside and outside, so this intersects with the complement of
    // `other`.
    return Shape([a = *this, b = other](Vec2 p) { return std::max(a(p), -b(p)); });
}

Shape Shape::Grown(float by) const {
    return Shape([a = *this, by](Vec2 p) { return a(p) - by; });
}

Shape Shape::Outline(float halfWidth) const {
    return Shape([a = *this, halfWidth](Vec2 p) { return std::abs(a(p)) - halfWidth; });
}

Shape Shape::Moved(Vec2 by) const {
    return Shape([a = *this, by](Vec2 p) { return a(p - by); });
}

Shape Shape::Rotated(Vec2 pivot, float radians) const {
    return Shape([a = *this, pivot, radians](Vec2 p) { return a(pivot + (p - pivot).Rotated(-radians)); });
}

Shape Shape::Scaled(Vec2 pivot, float factor) const {
    // Multiplying by `factor` turns the result back into pixels, so edges keep their softness. A
    // circle of radius 5 scaled by 2 about its centre gives (12 / 2 - 5) * 2 = 2 at distance 12.
    // The factor must be positive.
    return Shape([a = *this, pivot, factor](Vec2 p) { return a(pivot + (p - pivot) / factor) * factor; });
}

}  // namespace art
