#pragma once
#include <cstdint>
#include <random>

namespace engine {

// Uniform random numbers over a seedable generator.
class Random {
public:
    static void Seed(uint64_t seed);
    static int Range(int min, int maxExclusive);  // min when the range is empty
    static float Range(float min, float max);
    static float Value() { return Range(0.f, 1.f); }

private:
    static std::mt19937_64& Gen();
};

}  // namespace engine
