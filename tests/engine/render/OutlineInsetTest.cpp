/*
 * Checks the smaller triangle that is fitted inside a screen triangle so that a band along its
 * outlined edges is left over for blending. Each case gives three pixel corners and a flag for the
 * edge facing each corner, and Inner either refuses the triangle or returns its inner corners as
 * weights of the original ones. Those weights are then turned back into pixels with the shader's
 * own measure and compared with the promised gaps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/OutlineInset.h"

using engine::OutlineInset;
using engine::Vec2;
using engine::Vec3;

namespace {

struct Case {
    const char* name;
    std::array<Vec2, 3> corners;  // pixels
    std::array<bool, 3> outline;
    bool inner;
};

float Weight(const Vec3& w, size_t k) { return k == 0 ? w.x : k == 1 ? w.y : w.z; }

// The shader's distance to the edge facing corner k, in pixels, at the given weights: the
// weight over the sum of its slopes across and down the screen.
float ShaderPixels(const std::array<Vec2, 3>& p, size_t k, const Vec3& w) {
    // Twice the signed area. The sign depends on which way the corners turn, so its absolute value
    // is used below.
    const float twiceArea = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
    const Vec2 edge = p[(k + 2) % 3] - p[(k + 1) % 3];
    // With corners (0,0), (100,0) and (0,100), a weight of 0.01 for the second corner gives 0.01 *
    // 10000 / 100 = 1 pixel.
    return Weight(w, k) * std::fabs(twiceArea) / (std::fabs(edge.x) + std::fabs(edge.y));
}

TEST(OutlineInset, InnerTriangleKeepsAPixelFromEachOutlineEdgeAndASliverFromTheOthers) {
    const Case cases[] = {
        {"slanted, all outlined", {Vec2{10, 10}, Vec2{200, 40}, Vec2{60, 180}}, {true, true, true}, true},
        {"one outlined edge", {Vec2{0, 0}, Vec2{100, 0}, Vec2{0, 100}}, {false, true, false}, true},
        {"no outline", {Vec2{0, 0}, Vec2{100, 0}, Vec2{0, 100}}, {false, false, false}, true},
        {"turned the other way", {Vec2{0, 0}, Vec2{0, 100}, Vec2{100, 0}}, {true, true, false}, true},
        {"a sliver a pixel high", {Vec2{0, 0}, Vec2{300, 0}, Vec2{150, 1.5f}}, {true, true, true}, false},
        {"a sliver whose only outline is its long side", {Vec2{0, 0}, Vec2{300, 0}, Vec2{150, 0.8f}}, {false, false, true}, false},
        {"all corners on a line", {Vec2{0, 0}, Vec2{50, 50}, Vec2{100, 100}}, {true, false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<Vec3, 3> w{};
        ASSERT_EQ(OutlineInset::Inner(c.corners, c.outline, w), c.inner);
        // A refused triangle has no inner corners to check.
        if (!c.inner) continue;
        for (size_t corner = 0; corner < 3; ++corner) {
            EXPECT_NEAR(w[corner].x + w[corner].y + w[corner].z, 1.f, 1e-5f);
            EXPECT_GT(Weight(w[corner], corner), 0.5f) << "the inner corner lies near its own";
            for (size_t edge = 0; edge < 3; ++edge) {
                const float pixels = ShaderPixels(c.corners, edge, w[corner]);
                if (c.outline[edge]) {
                    // The small allowance covers float rounding in the weights.
                    EXPECT_GE(pixels, 1.f - 1e-4f);
                } else if (edge != corner) {
                    EXPECT_NEAR(pixels, OutlineInset::kPlainEdge, 1e-4f) << "a plain edge moves in by a sliver";
                }
            }
        }
    }
}

}  // namespace
