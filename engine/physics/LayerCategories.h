#pragma once
#include <array>
#include <cstdint>

namespace engine {

class PhysicsSettings;

// The layer matrix as Box2D's category and mask bits, which its broad phase tests for every
// pair it meets without a call back into the engine. Box2D has 16 category bits for the 32
// layers, so layers that touch the same layers share one: a pair then touches exactly when
// the matrix says its layers do.
class LayerCategories {
public:
    static constexpr int kCategories = 16;

    struct Bits {
        uint16_t category = 0, mask = 0;
    };

    // Refuses a matrix with more than 16 different rows, which the bits cannot hold.
    explicit LayerCategories(const PhysicsSettings& settings);
    Bits Of(int layer) const { return bits[layer & 31]; }

private:
    std::array<Bits, 32> bits;
};

}  // namespace engine
