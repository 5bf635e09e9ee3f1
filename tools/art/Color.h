#pragma once
#include <cstdint>

namespace art {

// A straight (not premultiplied) colour with components in 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    // 0xRRGGBB, opaque.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    static constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }
    static constexpr Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Multiplies the colour (not the alpha) by `factor`: below 1 darkens, above 1 lightens.
    Color Scaled(float factor) const;
    Color Lighter(float amount) const { return Mix(*this, White(a), amount); }
    Color Darker(float amount) const { return Mix(*this, Color{0, 0, 0, a}, amount); }
    // Moves towards grey of the same brightness by `amount` (1 is fully grey).
    Color Desaturated(float amount) const;
    float Luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    static Color Mix(Color from, Color to, float t);
};

}  // namespace art
