#pragma once
#include <cstdint>

namespace synth {

// Seeded white noise in -1..1 from a xorshift generator: the same seed, the same hiss.
class WhiteNoise {
public:
    explicit WhiteNoise(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float Next();
    // A uniform value in 0..1.
    float Uniform() { return 0.5f + 0.5f * Next(); }

private:
    std::uint32_t state_;
};

}  // namespace synth
