#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/render/Matrix4.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshOutline.h"

using engine::Matrix4;
using engine::Mesh;
using engine::MeshOutline;
using engine::Quat;
using engine::Vec3;

namespace {

// The number of outline edges of the triangles seen face on, and of all the others.
std::pair<int, int> OutlineEdges(const Mesh& mesh, const Matrix4& view) {
    std::vector<Vec3> screen;
    for (const auto& v : mesh.vertices) screen.push_back(view.MultiplyPoint(v.position));
    MeshOutline outline;
    const auto& edges = outline.Edges(mesh, screen);
    int seen = 0, unseen = 0;
    for (size_t t = 0; t < edges.size(); ++t) {
        const Vec3 a = screen[mesh.indices[t * 3]], b = screen[mesh.indices[t * 3 + 1]], c = screen[mesh.indices[t * 3 + 2]];
        const bool faceOn = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) > 1e-6f;
        for (bool e : edges[t]) (faceOn ? seen : unseen) += e ? 1 : 0;
    }
    return {seen, unseen};
}

TEST(MeshOutline, OnlyTheSilhouetteOfWhatIsSeenIsOutlined) {
    const Matrix4 front = Matrix4::Orthographic(2.f, 2.f, 0.1f, 10.f) * Matrix4::Translate({0, 0, 5});
    // A quad: its four sides, not the diagonal between its two triangles.
    EXPECT_EQ(OutlineEdges(*Mesh::Builtin("Quad"), front).first, 4);
    // A box face on: the front and back faces show their four sides each (the sides between
    // them are seen edge on), and nothing of the faces seen edge on counts.
    const auto box = OutlineEdges(*Mesh::Builtin("Box"), front);
    EXPECT_EQ(box.first, 8);
    // A cylinder standing up: its sides seen at a slant join without an outline between them,
    // so only the outermost sides and the rims are outlined, far fewer than its 40 side edges.
    const auto cylinder = OutlineEdges(*Mesh::Builtin("Cylinder"), front);
    EXPECT_GT(cylinder.first, 0);
    EXPECT_LT(cylinder.first, 50);
}

// The view spans -2..2 on both axes; the quad is 1 x 1 before scaling.
TEST(MeshOutline, EdgesWellBeyondTheScreenAreNotOutlined) {
    struct Case {
        const char* what;
        Vec3 position, scale;
        int edges;
    };
    const Case cases[] = {
        {"inside the view", {0, 0, 0}, {1, 1, 1}, 4},
        {"wider than the view: its top and bottom", {0, 0, 0}, {10, 1, 1}, 2},
        {"a backdrop larger than the view", {0, 0, 0}, {10, 10, 1}, 0},
        {"just beyond the sides, where a fade could still show", {0, 0, 0}, {4.05f, 4.05f, 1}, 4},
        {"wholly off to the right", {3, 0, 0}, {1, 1, 1}, 0},
    };
    const Matrix4 front = Matrix4::Orthographic(2.f, 2.f, 0.1f, 10.f) * Matrix4::Translate({0, 0, 5});
    for (const Case& c : cases)
        EXPECT_EQ(OutlineEdges(*Mesh::Builtin("Quad"), front * Matrix4::TRS(c.position, Quat::Identity(), c.scale)).first,
                  c.edges)
            << c.what;
}

}  // namespace
