#include "engine/platform/Random.h"

namespace engine {

std::mt19937_64& Random::Gen() {
    static std::mt19937_64 gen(20261222);
    return gen;
}

void Random::Seed(uint64_t seed) { Gen().seed(seed); }

// Written out rather than with std::uniform_int_distribution, whose results differ
// between standard libraries: the same seed must give the same game everywhere.
int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(min));
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = Gen()(); while (r >= limit);
    return int(int64_t(min) + int64_t(r % span));
}

float Random::Range(float min, float max) {
    double unit = double(Gen()() >> 11) * (1.0 / 9007199254740992.0);
    return float(min + (max - min) * unit);
}

}  // namespace engine
