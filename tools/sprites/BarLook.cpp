/*
 * Computes the colour of a bar or road from a position on the strip, without drawing anything
 * itself. Each look returns a function that wraps x to the strip's length, builds a base colour
 * from noise or simple arithmetic, and then lets details replace it. The bevel comes before the
 * outline, so the outermost pixel rows end up dark. Patterns repeat in x at divisors of 256, so
 * the strip's two ends meet without a seam.
 */
#include "tools/sprites/BarLook.h"

#include <algorithm>
#include <cmath>

#include "tools/art/Noise.h"

namespace sprites {

using art::Color;
using art::Noise;
using art::Vec2;

namespace {

constexpr int kPeriod = 256;

// Maps x into one repeat. std::fmod keeps the sign of x, so a negative remainder is shifted up:
// -10 becomes 246.
float Wrapped(float x) {
    float m = std::fmod(x, float(kPeriod));
    return m < 0 ? m + kPeriod : m;
}

// Rim light along the top and a soft shade along the bottom: a flat strip with some depth.
Color Bevel(Color c, float y) {
    if (y < 2) return c.Lighter(0.25f);
    if (y > BarLook::kThickness - 3) return c.Darker(0.25f);
    return c;
}

Color Outlined(Color c, float y) {
    return (y < 1 || y > BarLook::kThickness - 1) ? c.Darker(0.55f) : c;
}

}  // namespace

art::Paint::Source BarLook::Asphalt(Color body, Color edge) {
    return [=](Vec2 p) {
        float x = Wrapped(p.x), y = p.y;
        static const Noise grain(11);
        // The noise period is given in scaled units: x / 4 runs from 0 to 64 over the strip, hence
        // kPeriod / 4. Changing one divisor without the other opens a seam.
        Color c = body.Scaled(0.92f + 0.16f * grain.Fractal({x / 4, y / 4}, 2, kPeriod / 4, 0));
        if (y < 5 || y > kThickness - 5) c = edge.Scaled(0.94f + 0.06f * grain.Hash(int(x), int(y)));
        // Dashes are 28 pixels long with gaps of 36, four to a strip, within 1.5 pixels of the
        // centre line at y = 16.
        bool dash = std::fmod(x, 64.f) < 28 && std::abs(y - kThickness / 2) < 1.5f;
        if (dash) c = Color::Mix(c, edge, 0.55f);
        return Outlined(c, y);
    };
}

art::Paint::Source BarLook::Planks(Color wood, Color edge) {
    return [=](Vec2 p) {
        float x = Wrapped(p.x), y = p.y;
        static const Noise grain(23);
        const float board = kPeriod / 12.f;
        // Boards are 256 / 12, about 21.3 pixels wide, so x = 30 falls on board 1. The index picks
        // the board's brightness and shifts its grain, so neighbours differ.
        int index = int(x / board);
        Color c = wood.Scaled(0.88f + 0.2f * grain.Hash(index, 5));
        c = c.Scaled(0.93f + 0.12f * grain.Value({x / 4, y / 14 + index * 3.f}, kPeriod / 4, 0));
        if (std::fmod(x, board) < 1.5f) c = wood.Darker(0.5f);
        // Set after the joints, so the edge rails run unbroken across the boards.
        if (y < 4 || y > kThickness - 4) c = edge.Darker(0.1f);
        return Outlined(Bevel(c, y), y);
    };
}

art::Paint::Source BarLook::Wood() {
    return [](Vec2 p) {
        float x = Wrapped(p.x), y = p.y;
        static const Noise grain(31);
        const Color wood = Color::Hex(0xD0934F);
        float streak = grain.Fractal({x / 32, y / 3}, 3, kPeriod / 32, 0);
        // Rings repeat about every 4.8 pixels of y (2 pi / 1.3); the streak noise bends them along
        // the beam.
        float ring = 0.5f + 0.5f * std::sin((y + 6 * streak) * 1.3f);
        Color c = wood.Scaled(0.86f + 0.12f * ring + 0.08f * streak);
        if (std::fmod(x, 128.f) < 1.5f) c = wood.Darker(0.45f);  // a joint between two beams
        return Outlined(Bevel(c, y), y);
    };
}

art::Paint::Source BarLook::Steel() {
    return [](Vec2 p) {
        float x = Wrapped(p.x), y = p.y;
        const Color steel = Color::Hex(0x7D90A6);
        bool flange = y < 7 || y > kThickness - 7;
        Color c = flange ? steel.Lighter(0.18f) : steel.Darker(0.12f);
        float shine = std::exp(-std::pow((y - 3) / 2.f, 2.f));
        c = c.Lighter(0.35f * shine);
        // Taking the distance from the middle folds both rivet rows into one: centres lie at y =
        // 3.5 and 28.5, and at x = 16 in each 32-pixel step. A negative rivet.y is the half facing
        // the middle.
        Vec2 rivet{std::fmod(x, 32.f) - 16, std::abs(y - kThickness / 2) - (kThickness / 2 - 3.5f)};
        if (rivet.Length() < 2.2f) c = steel.Lighter(rivet.y < 0 ? 0.5f : 0.1f);
        return Outlined(c, y);
    };
}

art::Paint::Source BarLook::Carbon() {
    return [](Vec2 p) {
        float x = Wrapped(p.x), y = p.y;
        const Color carbon = Color::Hex(0x16191E);
        // A twill weave: diagonal steps of alternating threads.
        int cell = (int(x / 4) + int(y / 4)) % 4;
        // Two of every four 4-pixel cells are light, so the weave repeats every 16 pixels and fits
        // the strip 16 times.
        Color c = carbon.Scaled(cell < 2 ? 1.0f : 1.45f);
        float glint = std::exp(-std::pow((y - 9) / 1.6f, 2.f));
        c = Color::Mix(c, Color::Hex(0x4BE6F5), 0.75f * glint);
        if (y > kThickness - 4) c = Color::Mix(c, Color::Hex(0x2AA7C0), 0.35f);
        return Outlined(Bevel(c, y), y);
    };
}

art::Paint::Source BarLook::Refused() {
    return [](Vec2 p) {
        float x = Wrapped(p.x), y = p.y;
        const Color red = Color::Hex(0xE53935);
        // Stripes at 45 degrees, 32 pixels apart, so they meet across the strip's repeat.
        const bool stripe = std::fmod(x + y, 32.f) < 12;
        Color c = stripe ? Color::Hex(0xFFE1DC) : red;
        return Outlined(Bevel(c, y), y);
    };
}

}  // namespace sprites
