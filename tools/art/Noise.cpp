/*
 * Hashes lattice points with the seed, blends the four around a position, and layers such noise at
 * rising frequency.
 */
#include "tools/art/Noise.h"

#include <cmath>

namespace art {

namespace {

// Brings negative indices into range as well: -1 with period 4 becomes 3.
int Wrap(int i, int period) {
    if (period <= 0) return i;
    int m = i % period;
    return m < 0 ? m + period : m;
}

float Smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

float Noise::Hash(int x, int y) const {
    std::uint32_t h = seed_ * 0x9E3779B9u ^ std::uint32_t(x) * 0x85EBCA6Bu ^ std::uint32_t(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
    return (h >> 8) / float(1u << 24);
}

float Noise::Value(Vec2 p, int periodX, int periodY) const {
    int x0 = int(std::floor(p.x)), y0 = int(std::floor(p.y));
    float tx = Smooth(p.x - x0), ty = Smooth(p.y - y0);
    auto h = [&](int dx, int dy) { return Hash(Wrap(x0 + dx, periodX), Wrap(y0 + dy, periodY)); };
    float top = h(0, 0) + (h(1, 0) - h(0, 0)) * tx;
    float bottom = h(0, 1) + (h(1, 1) - h(0, 1)) * tx;
    return top + (bottom - top) * ty;
}

float Noise::Fractal(Vec2 p, int octaves, int periodX, int periodY) const {
    float sum = 0, weight = 0, amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        // A separate seed per octave keeps the layers from repeating one pattern.
        sum += Noise(seed_ + i * 7919u).Value(p, periodX, periodY) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
        p = p * 2;
        // The periods double along with the position, so every octave repeats over the same
        // distance. `octaves` must be at least 1, or the final division is 0 / 0.
        periodX *= 2;
        periodY *= 2;
    }
    return sum / weight;
}

}  // namespace art
