#pragma once
#include <cstdint>

#include "tools/art/Vec2.h"

namespace art {

// Seeded lattice noise that can repeat, so textures made from it tile without seams.
// Integer hashing keeps every run and every machine on the same values.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    float Hash(int x, int y = 0) const;  // 0..1
    // Smooth value noise with one lattice cell per unit, repeating every `period` cells in x and
    // in y (0: never repeats on that axis).
    float Value(Vec2 p, int periodX = 0, int periodY = 0) const;
    // Octaves of Value, each twice as fine and half as strong; 0..1.
    float Fractal(Vec2 p, int octaves, int periodX = 0, int periodY = 0) const;

private:
    std::uint32_t seed_;
};

}  // namespace art
