#pragma once
#include <cstdint>
#include <vector>

#include "tools/art/Noise.h"
#include "tools/art/Vec2.h"

namespace art {

// A low-poly relief: a jittered triangle mesh over a picture, each lattice point lifted to a
// random height, so every triangle is a flat facet with its own slope. It repeats across the
// picture's edges, so textures built on it tile.
class FacetField {
public:
    struct Facet {
        float light;  // Lambert brightness under a soft light from the upper left, 0..1
        float tone;   // a random value of its own, 0..1
    };

    FacetField(std::uint32_t seed, Vec2 size, int cellsX, int cellsY, float relief);
    Facet At(Vec2 p) const;

private:
    struct Corner {
        Vec2 position;
        float height;
    };
    Corner CornerAt(int i, int j) const;  // any lattice index: wraps around the picture
    bool FacetOfQuad(int i, int j, Vec2 p, Facet& facet) const;
    Facet Shade(const Corner& a, const Corner& b, const Corner& c, std::uint32_t id) const;

    Noise noise_;
    Vec2 size_, cell_;
    int cellsX_, cellsY_;
    std::vector<Corner> corners_;
};

}  // namespace art
