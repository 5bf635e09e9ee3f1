#pragma once
#include <array>
#include <map>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

class Matrix4;
class Mesh;

// Which triangle edges of a mesh lie on its outline as seen on the screen: the edges that
// smooth shading fades out over a pixel, in place of multisampling. An edge is on the outline
// when no triangle of the mesh continues the surface across it on the screen: it has no
// neighbour, or the neighbour is seen edge on or turned the other way. Edges well beyond a
// side of the screen are left out, so a backdrop larger than the view is drawn unsmoothed.
class MeshOutline {
public:
    // One flag per corner of each triangle: whether the edge facing that corner is on the
    // outline, given the corners in clip space.
    const std::vector<std::array<bool, 3>>& Edges(const Mesh& mesh, const std::vector<Vec3>& screen);

private:
    // Per triangle, the neighbour across the edge facing each corner, or -1.
    const std::vector<std::array<int, 3>>& Neighbours(const Mesh& mesh);
    std::map<const Mesh*, std::vector<std::array<int, 3>>> neighbours;
    std::vector<std::array<bool, 3>> edges;
};

}  // namespace engine
