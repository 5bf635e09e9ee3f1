/*
 * Turns RGBA pixels into palette indices by table lookup. Each channel adds its own part of the
 * index, chosen by the channel's value and the pixel's place in the 4x4 dither. Colours() undoes
 * the same weighting, so kLevels and kWeight must change together with kColours.
 */
#include "engine/media/FixedPalette.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kLevels[3] = {6, 7, 6};
// Index = red * 42 + green * 6 + blue, at most 210 + 36 + 5 = 251, so the sum fits a byte.
constexpr int kWeight[3] = {7 * 6, 6, 1};
// A 4x4 ordered-dither matrix: thresholds spread evenly so flat areas keep their mean colour.
constexpr int kBayer[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

// For each channel and threshold, the index part of every 8-bit value.
struct Tables {
    uint8_t part[3][16][256];
    Tables() {
        for (int c = 0; c < 3; ++c) {
            const float step = 255.f / float(kLevels[c] - 1);
            for (int t = 0; t < 16; ++t)
                for (int v = 0; v < 256; ++v) {
                    // The threshold shifts the value by under half a level either way: red 128 is
                    // level 2.51, which becomes 2 at threshold 0 (2.04) and 3 at threshold 15
                    // (2.98).
                    const float level = (float(v) / step) + (float(kBayer[t]) + 0.5f) / 16.f - 0.5f;
                    const int q = std::clamp(int(std::lround(level)), 0, kLevels[c] - 1);
                    part[c][t][v] = uint8_t(q * kWeight[c]);
                }
        }
    }
};

const Tables& Parts() {
    static const Tables tables;
    return tables;
}

uint8_t Level(int index, int levels) { return uint8_t(std::lround(float(index) * 255.f / float(levels - 1))); }
}  // namespace

const std::array<FixedPalette::Rgb, 256>& FixedPalette::Colours() {
    static const std::array<Rgb, 256> colours = [] {
        std::array<Rgb, 256> c{};
        for (int i = 0; i < kColours; ++i)
            c[size_t(i)] = {Level(i / kWeight[0], kLevels[0]), Level(i / kWeight[1] % kLevels[1], kLevels[1]),
                            Level(i % kLevels[2], kLevels[2])};
        return c;
    }();
    return colours;
}

void FixedPalette::Quantize(const uint8_t* rgba, int width, int height, bool bottomUp, uint8_t* out) {
    const Tables& t = Parts();
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = rgba + size_t(bottomUp ? height - 1 - y : y) * size_t(width) * 4;
        uint8_t* row = out + size_t(y) * size_t(width);
        // The dither follows the output row, so flipping the input does not move the pattern.
        const int ty = (y & 3) * 4;
        for (int x = 0; x < width; ++x, in += 4) {
            const int k = ty + (x & 3);
            row[x] = uint8_t(t.part[0][k][in[0]] + t.part[1][k][in[1]] + t.part[2][k][in[2]]);
        }
    }
}

}  // namespace engine
