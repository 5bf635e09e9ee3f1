/*
 * Checks when a mesh is known to fill the whole screen. Each case places a built-in mesh in a
 * fixed view by position, scale and turn, and asks Covers with the combined matrix.
 */
#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/render/Matrix4.h"
#include "engine/render/Mesh.h"
#include "engine/render/ScreenCoverage.h"

using engine::Matrix4;
using engine::Mesh;
using engine::Quat;
using engine::ScreenCoverage;
using engine::Vec3;

namespace {

// A view 16 x 9 wide with depth 0.3..100 along z.
const Matrix4 kView = Matrix4::Orthographic(8.f, 4.5f, 0.3f, 100.f);

struct Case {
    const char* what;
    const char* mesh;
    Vec3 position, scale;
    float turnDegrees;
    bool covers;
};

TEST(ScreenCoverage, OnlyAFaceSpanningTheWholeScreenInsideTheDepthRangeCovers) {
    // The view reaches 8 units to each side and 4.5 up and down. Moved by -0.1, a quad 16 wide
    // ends at 7.9 and leaves a gap. Turned by 30 degrees, the 20 x 12 quad would have to reach 7.9
    // from its middle to hide a corner, but its half height is 6.
    const Case cases[] = {
        {"a quad larger than the view", "Quad", {0, 0, 50}, {20, 12, 1}, 0, true},
        {"a quad exactly the view", "Quad", {0, 0, 50}, {16, 9, 1}, 0, true},
        {"a quad a little short on the right", "Quad", {-0.1f, 0, 50}, {16, 9, 1}, 0, false},
        {"a quad beyond the far plane", "Quad", {0, 0, 150}, {20, 12, 1}, 0, false},
        {"a quad behind the eye", "Quad", {0, 0, -1}, {20, 12, 1}, 0, false},
        {"a large quad turned until a corner shows", "Quad", {0, 0, 50}, {20, 12, 1}, 30, false},
        {"the front face of a large box", "Box", {0, 0, 50}, {20, 12, 2}, 0, true},
        {"a quad seen edge on", "Quad", {0, 0, 50}, {20, 12, 1}, 90, false},
    };
    for (const Case& c : cases) {
        // Turning about z keeps a quad facing the viewer. The case of 90 degrees turns about y
        // instead, to show it edge on.
        const Vec3 axis = c.turnDegrees == 90 ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
        const Matrix4 model = Matrix4::TRS(c.position, Quat::AngleAxis(c.turnDegrees, axis), c.scale);
        EXPECT_EQ(ScreenCoverage::Covers(*Mesh::Builtin(c.mesh), kView * model), c.covers) << c.what;
    }
}

}  // namespace
