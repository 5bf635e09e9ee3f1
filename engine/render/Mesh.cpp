/*
 * Makes the built-in shapes from code and keeps one shared copy of each. Builtin looks a name up
 * among the finished meshes, then among the makers, which append faces and triangles. Faces do not
 * share vertices, so each corner can have its own texture coordinates.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <functional>
#include <map>

namespace engine {

// The face is a parallelogram: across runs along u and up along v, and the order of the two sets
// the winding.
void Mesh::AddFace(Vec3 origin, Vec3 across, Vec3 up) {
    const auto base = uint32_t(vertices.size());
    vertices.push_back({origin, {0, 0}});
    vertices.push_back({origin + across, {1, 0}});
    vertices.push_back({origin + across + up, {1, 1}});
    vertices.push_back({origin + up, {0, 1}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::shared_ptr<Mesh> Mesh::MakeBox() {
    auto m = std::make_shared<Mesh>();
    const float h = 0.5f;
    m->AddFace({-h, -h, -h}, {1, 0, 0}, {0, 1, 0});   // front (towards the camera)
    m->AddFace({h, -h, h}, {-1, 0, 0}, {0, 1, 0});    // back
    m->AddFace({-h, -h, h}, {0, 0, -1}, {0, 1, 0});   // left
    m->AddFace({h, -h, -h}, {0, 0, 1}, {0, 1, 0});    // right
    m->AddFace({-h, h, -h}, {1, 0, 0}, {0, 0, 1});    // top
    m->AddFace({-h, -h, h}, {1, 0, 0}, {0, 0, -1});   // bottom
    return m;
}

std::shared_ptr<Mesh> Mesh::MakeCylinder(int sides) {
    auto m = std::make_shared<Mesh>();
    const float r = 0.5f, pi = 3.14159265f;
    auto rim = [&](int i) {
        // The last side ends at i equal to sides, a full turn, which closes the rim on its start
        // but for float rounding.
        const float a = 2.f * pi * float(i) / float(sides);
        return Vec3{r * std::cos(a), 0.f, r * std::sin(a)};
    };
    for (int i = 0; i < sides; ++i) {
        const Vec3 a = rim(i), b = rim(i + 1);
        // a and b lie at y 0, so the wall starts at -1 and rises 2 to reach 1.
        m->AddFace(a + Vec3{0, -1, 0}, b - a, {0, 2, 0});
        for (float y : {-1.f, 1.f}) {
            const auto base = uint32_t(m->vertices.size());
            m->vertices.push_back({{0, y, 0}, {0.5f, 0.5f}});
            // x and z lie within -0.5..0.5, so the cap's texture coordinates fall in 0..1 around
            // the middle.
            m->vertices.push_back({a + Vec3{0, y, 0}, {0.5f + a.x, 0.5f + a.z}});
            m->vertices.push_back({b + Vec3{0, y, 0}, {0.5f + b.x, 0.5f + b.z}});
            m->indices.insert(m->indices.end(), {base, base + 1, base + 2});
        }
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::MakeQuad() {
    auto m = std::make_shared<Mesh>();
    m->AddFace({-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0});
    return m;
}

std::shared_ptr<Mesh> Mesh::MakePlane() {
    auto m = std::make_shared<Mesh>();
    m->AddFace({-5, 0, -5}, {10, 0, 0}, {0, 0, 10});
    return m;
}

std::shared_ptr<Mesh> Mesh::Builtin(const std::string& name) {
    static const std::map<std::string, std::function<std::shared_ptr<Mesh>()>> makers = {
        {"Box", MakeBox}, {"Cylinder", [] { return MakeCylinder(20); }}, {"Quad", MakeQuad}, {"Plane", MakePlane}};
    static std::map<std::string, std::shared_ptr<Mesh>> made;
    auto found = made.find(name);
    // Callers asking for the same name share one object, so a change to it shows wherever it is
    // used.
    if (found != made.end()) return found->second;
    auto maker = makers.find(name);
    if (maker == makers.end()) return nullptr;
    auto mesh = maker->second();
    mesh->name = name;
    made[name] = mesh;
    return mesh;
}

}  // namespace engine
