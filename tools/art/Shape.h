#pragma once
#include <functional>
#include <vector>

#include "tools/art/Vec2.h"

namespace art {

// A filled region given by its signed distance in pixels: negative inside, positive outside.
// Distances keep edges antialiased at any size and make rounding, outlines and shadows cheap.
class Shape {
public:
    using Distance = std::function<float(Vec2)>;

    explicit Shape(Distance distance) : distance_(std::move(distance)) {}
    float operator()(Vec2 p) const { return distance_(p); }

    static Shape Circle(Vec2 centre, float radius);
    // An axis-aligned box with corners rounded by `radius`.
    static Shape Box(Vec2 centre, Vec2 halfSize, float radius = 0);
    // A stroke from a to b with round caps.
    static Shape Segment(Vec2 a, Vec2 b, float halfWidth);
    static Shape Polygon(std::vector<Vec2> points);
    static Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points, float rotation = 0);
    // A round-capped stroke along a circle from angle `from` clockwise to `to` (radians, 0 = +x).
    static Shape Arc(Vec2 centre, float radius, float halfWidth, float from, float to);
    // Everything on the side of the line through `point` that `outward` points away from.
    static Shape HalfPlane(Vec2 point, Vec2 outward);

    Shape operator|(const Shape& other) const;  // union
    Shape operator&(const Shape& other) const;  // intersection
    Shape operator-(const Shape& other) const;  // this without other
    Shape Grown(float by) const;                // positive grows and rounds, negative shrinks
    Shape Outline(float halfWidth) const;       // a band of 2 * halfWidth along the edge
    Shape Moved(Vec2 by) const;
    Shape Rotated(Vec2 pivot, float radians) const;
    Shape Scaled(Vec2 pivot, float factor) const;

private:
    Distance distance_;
};

}  // namespace art
