/*
 * Colour arithmetic on straight components, where only Mix can change alpha.
 */
#include "tools/art/Color.h"

#include <algorithm>

namespace art {

// Caps at 1 but not at 0, so `factor` should not be negative.
Color Color::Scaled(float factor) const {
    return {std::min(r * factor, 1.f), std::min(g * factor, 1.f), std::min(b * factor, 1.f), a};
}

Color Color::Desaturated(float amount) const {
    float y = Luma();
    return Mix(*this, Color{y, y, y, a}, amount);
}

// `t` is not clamped; values outside 0..1 extrapolate.
Color Color::Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace art
