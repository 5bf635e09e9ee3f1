/*
 * Gives each distinct row of the layer matrix one category bit, then builds each layer's mask from
 * the bits of the layers it touches. If only 6 and 7 ignore each other, there are three rows: 6
 * gets category 2 and mask 3, 7 gets category 4 and mask 5.
 */
#include "engine/physics/LayerCategories.h"

#include <stdexcept>

#include "engine/physics/PhysicsSettings.h"

namespace engine {

LayerCategories::LayerCategories(const PhysicsSettings& settings) {
    constexpr int kLayers = PhysicsSettings::kLayers;
    std::array<int, kLayers> categoryOf{};
    std::array<uint32_t, kCategories> rows{};
    int used = 0;
    for (int layer = 0; layer < kLayers; ++layer) {
        const uint32_t row = settings.MaskOf(layer);
        int c = 0;
        while (c < used && rows[size_t(c)] != row) ++c;
        if (c == used) {
            if (used == kCategories)
                throw std::invalid_argument("ignoredLayerPairs: more than 16 different sets of touching layers, beyond Box2D's 16 category bits");
            rows[size_t(used++)] = row;
        }
        categoryOf[size_t(layer)] = c;
    }
    for (int layer = 0; layer < kLayers; ++layer) {
        Bits& b = bits[size_t(layer)];
        b.category = uint16_t(1u << categoryOf[size_t(layer)]);
        // Sharing a bit is exact because the matrix is symmetric: layers with equal rows are
        // touched by the same layers.
        for (int other = 0; other < kLayers; ++other)
            if (settings.Collides(layer, other)) b.mask |= uint16_t(1u << categoryOf[size_t(other)]);
    }
}

}  // namespace engine
