/*
 * Works out a surface's colour before light: the plain colour, or for Bar that colour multiplied
 * by one blended from its load.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr Color kCalm{0.20f, 0.78f, 0.30f, 1.f};
constexpr Color kStrained{0.98f, 0.84f, 0.18f, 1.f};
constexpr Color kBreaking{0.90f, 0.16f, 0.12f, 1.f};

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

Color Material::LoadColor(float load) {
    if (std::isnan(load)) load = 0.f;
    const float t = std::clamp(load, 0.f, 1.f);
    // Each half of the range is stretched to 0..1: a load of 0.75 gives 0.5, midway between yellow
    // and red.
    return t < 0.5f ? Color::Lerp(kCalm, kStrained, t * 2.f) : Color::Lerp(kStrained, kBreaking, t * 2.f - 1.f);
}

Color Material::BaseColor(const MaterialPropertyBlock& block) const {
    if (shader != ShaderKind::Bar) return color;
    return Multiply(LoadColor(block.GetFloat("_Load")), color);
}

}  // namespace engine
