/*
 * Builds a wrapped lattice of jittered, lifted corners once, then answers each query by finding
 * the triangle under the point and lighting its slope. At tries nearby quads through FacetOfQuad,
 * which splits each into two triangles and passes the one that was hit to Shade.
 */
#include "tools/art/FacetField.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

int Wrap(int i, int n) { return ((i % n) + n) % n; }

// Rounds down where a plain cast would go towards zero: -0.25 gives -1.
int Floor(float v) { return int(std::floor(v)); }

// Accepts either winding, and counts points on an edge as inside.
bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = Vec2::Cross(b - a, p - a), d2 = Vec2::Cross(c - b, p - b), d3 = Vec2::Cross(a - c, p - c);
    bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

}  // namespace

FacetField::FacetField(std::uint32_t seed, Vec2 size, int cellsX, int cellsY, float relief)
    : noise_(seed), size_(size), cell_(size.x / cellsX, size.y / cellsY), cellsX_(cellsX), cellsY_(cellsY) {
    for (int j = 0; j < cellsY; ++j)
        for (int i = 0; i < cellsX; ++i) {
            // Each corner uses three hash rows of its own, 3j to 3j + 2, for height and the two
            // offsets. An offset is at most 0.35 of a cell, so neighbours along a row or column
            // keep their order. Corners are stored row by row, as CornerAt expects.
            Vec2 jitter{noise_.Hash(i, j * 3 + 1) - 0.5f, noise_.Hash(i, j * 3 + 2) - 0.5f};
            Vec2 position{(i + jitter.x * 0.7f) * cell_.x, (j + jitter.y * 0.7f) * cell_.y};
            corners_.push_back({position, noise_.Hash(i, j * 3) * relief * std::min(cell_.x, cell_.y)});
        }
}

FacetField::Corner FacetField::CornerAt(int i, int j) const {
    Corner c = corners_[std::size_t(Wrap(j, cellsY_)) * cellsX_ + Wrap(i, cellsX_)];
    // Shifts the wrapped corner by whole pictures: with 4 cells, column -1 is corner 3 moved left
    // by one width.
    c.position = c.position + Vec2(Floor(float(i) / cellsX_) * size_.x, Floor(float(j) / cellsY_) * size_.y);
    return c;
}

FacetField::Facet FacetField::At(Vec2 p) const {
    int ci = Floor(p.x / cell_.x), cj = Floor(p.y / cell_.y);
    Facet facet{};
    // Jitter can push a triangle beyond its own cell, so the eight neighbours are searched too. A
    // point that no triangle claims gets light and tone 0.
    for (int dj = -1; dj <= 1; ++dj)
        for (int di = -1; di <= 1; ++di)
            if (FacetOfQuad(ci + di, cj + dj, p, facet)) return facet;
    return facet;
}

bool FacetField::FacetOfQuad(int i, int j, Vec2 p, Facet& facet) const {
    Corner a = CornerAt(i, j), b = CornerAt(i + 1, j), c = CornerAt(i, j + 1), d = CornerAt(i + 1, j + 1);
    // Two ids per quad, taken from wrapped indices so that a facet keeps its tone in every repeat.
    std::uint32_t id = std::uint32_t(Wrap(j, cellsY_) * cellsX_ + Wrap(i, cellsX_)) * 2;
    // Alternate the diagonal so the mesh does not read as rows of equal slashes.
    bool flip = (Wrap(i, cellsX_) + Wrap(j, cellsY_)) % 2 == 1;
    Corner t1[3] = {a, b, flip ? c : d}, t2[3] = {flip ? b : a, d, c};
    if (Inside(p, t1[0].position, t1[1].position, t1[2].position)) {
        facet = Shade(t1[0], t1[1], t1[2], id);
        return true;
    }
    if (Inside(p, t2[0].position, t2[1].position, t2[2].position)) {
        facet = Shade(t2[0], t2[1], t2[2], id + 1);
        return true;
    }
    return false;
}

FacetField::Facet FacetField::Shade(const Corner& a, const Corner& b, const Corner& c, std::uint32_t id) const {
    // The normal is the cross product of two edges, with height as z. A level facet gets a light
    // of 0.70.
    float ux = b.position.x - a.position.x, uy = b.position.y - a.position.y, uz = b.height - a.height;
    float vx = c.position.x - a.position.x, vy = c.position.y - a.position.y, vz = c.height - a.height;
    float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    float len = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (nz < 0) len = -len;  // face the viewer
    const float lx = -0.45f, ly = -0.55f, lz = 0.70f;  // from the upper left, towards the viewer
    float lambert = (nx * lx + ny * ly + nz * lz) / len;
    return {std::clamp(lambert, 0.f, 1.f), noise_.Hash(int(id), 977)};
}

}  // namespace art
