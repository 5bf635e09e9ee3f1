#pragma once
#include <array>

#include "engine/math/Vec.h"

namespace engine {

// The part of a triangle a pixel or more away from its outline edges, as the smoothing shader
// measures the distance (a corner's weight over the sum of its slopes across and down the
// screen). No pixel of that part fades, so it can be drawn unblended with the solid layers and
// only the band between it and the outline blended. Its other edges move in by a sliver too:
// the triangle is then drawn as the inner one and a quad joining each edge to the inner one's,
// so that every edge a neighbour shares is drawn whole, with no corner of the inner triangle
// on it, where the two sides could leave a pixel between them uncovered.
class OutlineInset {
public:
    static constexpr float kPlainEdge = 1.f / 16.f;  // of a pixel

    // corners in pixels; outline[k]: whether the edge facing corner k is on the outline. The
    // weights of the inner triangle's corners (weights[k] for the one near corner k), or false
    // when the triangle is too thin to hold one.
    static bool Inner(const std::array<Vec2, 3>& corners, const std::array<bool, 3>& outline,
                      std::array<Vec3, 3>& weights);
};

}  // namespace engine
