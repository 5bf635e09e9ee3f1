#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/media/FixedPalette.h"
#include "engine/media/FramePacking.h"

using namespace engine;

namespace {

constexpr int kW = 64, kH = 36;

IndexedFrame Blank() {
    IndexedFrame f;
    f.width = kW;
    f.height = kH;
    f.pixels.assign(size_t(kW) * kH, 0);
    return f;
}

// A sky gradient quantized with the palette's dither, with a box at x: what a run's screen is made of.
IndexedFrame Scene(int x) {
    std::vector<uint8_t> rgba(size_t(kW) * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int i = 0; i < kW; ++i) {
            uint8_t* p = &rgba[(size_t(y) * kW + size_t(i)) * 4];
            const bool box = i >= x && i < x + 10 && y > 20 && y < 30;
            p[0] = box ? 200 : uint8_t(90 + y * 3);
            p[1] = box ? 40 : uint8_t(150 + y * 2);
            p[2] = box ? 30 : uint8_t(230 - y);
            p[3] = 255;
        }
    IndexedFrame f = Blank();
    FixedPalette::Quantize(rgba.data(), kW, kH, false, f.pixels.data());
    return f;
}

IndexedFrame Noise(unsigned seed) {
    IndexedFrame f = Blank();
    std::mt19937 random(seed);
    for (uint8_t& p : f.pixels) p = uint8_t(random() % FixedPalette::kColours);
    return f;
}

// Noise with a run of one colour of the given length from pixel 100: the lengths that fit in
// a token's own byte and those that need one and two more.
IndexedFrame NoiseWithRun(size_t length) {
    IndexedFrame f = Noise(7);
    for (size_t i = 100; i < 100 + length; ++i) f.pixels[i] = 9;
    return f;
}

}  // namespace

// Every picture comes back exactly from the one it was packed against; a still or moved
// scene packs to a small part of its size, noise to about its size.
TEST(FramePacking, UnpacksToTheVeryPicture) {
    const struct {
        const char* what;
        IndexedFrame before, now;
        size_t atMost;
    } cases[] = {
        {"still", Scene(5), Scene(5), 8},
        {"box moved", Scene(5), Scene(9), 300},
        {"from nothing", Blank(), Scene(20), 600},
        {"noise", Noise(1), Noise(2), size_t(kW) * kH + 8},
        {"run of 3", Noise(1), NoiseWithRun(3), size_t(kW) * kH + 8},
        {"run of 63", Noise(1), NoiseWithRun(63), size_t(kW) * kH},
        {"run of 64", Noise(1), NoiseWithRun(64), size_t(kW) * kH},
        {"run of 191", Noise(1), NoiseWithRun(191), size_t(kW) * kH},
        {"run of 192", Noise(1), NoiseWithRun(192), size_t(kW) * kH},
        {"run of 2000", Noise(1), NoiseWithRun(2000), size_t(kW) * kH},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> packed = FramePacking::Pack(c.before, c.now);
        EXPECT_LE(packed.size(), c.atMost) << c.what;
        IndexedFrame picture = c.before;
        EXPECT_TRUE(FramePacking::Unpack(packed, picture)) << c.what;
        EXPECT_EQ(picture.pixels, c.now.pixels) << c.what;
    }
}

// Bytes that do not fit the picture are refused without writing beyond it.
TEST(FramePacking, RefusesAPackingThatDoesNotFit) {
    const std::vector<uint8_t> whole = FramePacking::Pack(Noise(1), Scene(3));
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"cut short", {whole.begin(), whole.end() - 1}},
        {"bytes after the last pixel", [&] {
             auto b = whole;
             b.push_back(0x40);
             return b;
         }()},
        {"a run longer than the picture", {0x7F, 0xFF, 0xFF, 0x7F}},
        {"four to the left of the first pixel", {0x83}},
        {"four rows above the first row", {0x00, 1, 0xC0}},
        {"a length that never ends", {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"nothing", {}},
    };
    for (const auto& c : cases) {
        IndexedFrame picture = Noise(1);
        EXPECT_FALSE(FramePacking::Unpack(c.bytes, picture)) << c.what;
        EXPECT_EQ(picture.pixels.size(), size_t(kW) * kH) << c.what;
    }
}
