#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/media/FixedPalette.h"

using namespace engine;

namespace {
std::vector<uint8_t> Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = 255;
    }
    return rgba;
}
}  // namespace

// A colour of the palette is never dithered: a still, flat part of the screen stays one index.
TEST(FixedPalette, PaletteColoursComeBackUndithered) {
    const auto& colours = FixedPalette::Colours();
    for (int i = 0; i < FixedPalette::kColours; ++i) {
        const auto c = colours[size_t(i)];
        const auto rgba = Solid(4, 4, c.r, c.g, c.b);
        std::vector<uint8_t> out(16);
        FixedPalette::Quantize(rgba.data(), 4, 4, false, out.data());
        for (uint8_t p : out) ASSERT_EQ(p, i) << "colour " << i;
    }
}

// Between palette colours the dither keeps the mean, and never yields the spare index.
TEST(FixedPalette, InBetweenColoursKeepTheirMean) {
    const uint8_t shades[][3] = {{128, 128, 128}, {30, 200, 90}, {250, 5, 140}, {77, 77, 200}};
    for (const auto& s : shades) {
        const auto rgba = Solid(8, 8, s[0], s[1], s[2]);
        std::vector<uint8_t> out(64);
        FixedPalette::Quantize(rgba.data(), 8, 8, false, out.data());
        double sum[3] = {0, 0, 0};
        for (uint8_t p : out) {
            ASSERT_LT(p, FixedPalette::kColours);
            const auto c = FixedPalette::Colours()[p];
            sum[0] += c.r;
            sum[1] += c.g;
            sum[2] += c.b;
        }
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(sum[k] / 64, s[k], 4.0) << "channel " << k;
    }
}

// OpenGL reads rows from the bottom; the frame's rows run from the top.
TEST(FixedPalette, BottomUpRowsAreTurned) {
    std::vector<uint8_t> rgba = Solid(1, 2, 255, 255, 255);
    rgba[0] = rgba[1] = rgba[2] = 0;  // the bottom row, read first, is black
    uint8_t out[2];
    FixedPalette::Quantize(rgba.data(), 1, 2, true, out);
    EXPECT_EQ(out[0], FixedPalette::kColours - 1);  // white at the top
    EXPECT_EQ(out[1], 0);
}
