#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Asset.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec2 uv;
};

// Triangles with texture coordinates. Faces are shaded flat, so no normals are kept.
class Mesh : public Asset {
public:
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    // "Box" (unit cube), "Cylinder" (radius 0.5, height 2 along y), "Quad" (unit square
    // facing -z) and "Plane" (10 x 10 in x and z, facing +y); null for other names.
    static std::shared_ptr<Mesh> Builtin(const std::string& name);

private:
    void AddFace(Vec3 origin, Vec3 across, Vec3 up);
    static std::shared_ptr<Mesh> MakeBox();
    static std::shared_ptr<Mesh> MakeCylinder(int sides);
    static std::shared_ptr<Mesh> MakeQuad();
    static std::shared_ptr<Mesh> MakePlane();
};

}  // namespace engine
