#pragma once
#include <array>
#include <cstdint>

namespace engine {

// A fixed palette of 6 reds, 7 greens and 6 blues (252 colours; the eye tells greens apart
// best) with ordered dithering. Fixed rather than fitted per picture: a still part of the
// screen keeps the very same indices from one frame to the next, so an animation does not
// shimmer and its unchanged pixels can be skipped.
class FixedPalette {
public:
    static constexpr int kColours = 6 * 7 * 6;
    // Never produced by Quantize, so a writer may use it for "unchanged".
    static constexpr uint8_t kUnused = 255;

    struct Rgb {
        uint8_t r, g, b;
    };
    // Entry i for every i below 256 (the unused ones black).
    static const std::array<Rgb, 256>& Colours();

    // RGBA pixels (alpha ignored) to indices; bottomUp flips the rows, as OpenGL reads them.
    static void Quantize(const uint8_t* rgba, int width, int height, bool bottomUp, uint8_t* out);
};

}  // namespace engine
