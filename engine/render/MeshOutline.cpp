#include "engine/render/MeshOutline.h"

#include <cmath>
#include <tuple>

#include "engine/render/Mesh.h"

namespace engine {

namespace {
// Faces keep corners of their own; corners closer than this are the same point.
using Key = std::tuple<long, long, long>;
Key KeyOf(Vec3 p) {
    constexpr float k = 1e4f;
    return {std::lround(p.x * k), std::lround(p.y * k), std::lround(p.z * k)};
}

// Twice the signed area on the screen; near zero for a triangle seen edge on.
float Area(Vec3 a, Vec3 b, Vec3 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
constexpr float kEdgeOn = 1e-7f;

// An edge whose ends both lie this far beyond the same side of the screen (in clip units, a
// few dozen pixels on any real window) fades no pixel that shows.
constexpr float kBeyondScreen = 1.05f;
bool OffScreen(Vec3 a, Vec3 b) {
    return (a.x > kBeyondScreen && b.x > kBeyondScreen) || (a.x < -kBeyondScreen && b.x < -kBeyondScreen) ||
           (a.y > kBeyondScreen && b.y > kBeyondScreen) || (a.y < -kBeyondScreen && b.y < -kBeyondScreen);
}
}  // namespace

const std::vector<std::array<int, 3>>& MeshOutline::Neighbours(const Mesh& mesh) {
    auto found = neighbours.find(&mesh);
    if (found != neighbours.end() && found->second.size() == mesh.indices.size() / 3) return found->second;
    const size_t triangles = mesh.indices.size() / 3;
    std::vector<std::array<int, 3>> across(triangles, {-1, -1, -1});
    std::map<std::pair<Key, Key>, std::pair<int, int>> open;  // edge -> triangle, corner
    for (size_t t = 0; t < triangles; ++t)
        for (int k = 0; k < 3; ++k) {
            const Key a = KeyOf(mesh.vertices[mesh.indices[t * 3 + size_t((k + 1) % 3)]].position);
            const Key b = KeyOf(mesh.vertices[mesh.indices[t * 3 + size_t((k + 2) % 3)]].position);
            const auto edge = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
            auto other = open.find(edge);
            if (other == open.end()) {
                open[edge] = {int(t), k};
                continue;
            }
            across[t][size_t(k)] = other->second.first;
            across[size_t(other->second.first)][size_t(other->second.second)] = int(t);
            open.erase(other);
        }
    return neighbours[&mesh] = std::move(across);
}

const std::vector<std::array<bool, 3>>& MeshOutline::Edges(const Mesh& mesh, const std::vector<Vec3>& screen) {
    const auto& across = Neighbours(mesh);
    std::vector<float> area(across.size());
    for (size_t t = 0; t < across.size(); ++t)
        area[t] = Area(screen[mesh.indices[t * 3]], screen[mesh.indices[t * 3 + 1]], screen[mesh.indices[t * 3 + 2]]);
    edges.assign(across.size(), {false, false, false});
    for (size_t t = 0; t < across.size(); ++t)
        for (size_t k = 0; k < 3; ++k) {
            const int n = across[t][k];
            const bool open = n < 0 || std::fabs(area[size_t(n)]) < kEdgeOn || (area[size_t(n)] > 0.f) != (area[t] > 0.f);
            edges[t][k] = open && !OffScreen(screen[mesh.indices[t * 3 + (k + 1) % 3]], screen[mesh.indices[t * 3 + (k + 2) % 3]]);
        }
    return edges;
}

}  // namespace engine
