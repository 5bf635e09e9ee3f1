/*
 * Intersects a rectangle with the screen less its insets, which all SafeArea components share.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/platform/Input.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

ScreenRect SafeArea::Cut(const ScreenRect& rect) {
    const float w = float(Input::screenWidth), h = float(Input::screenHeight);
    const float left = std::max(rect.x, insets.left * w);
    const float bottom = std::max(rect.y, insets.bottom * h);
    const float right = std::min(rect.x + rect.w, w - insets.right * w);
    const float top = std::min(rect.y + rect.h, h - insets.top * h);
    // A rectangle wholly within an unsafe edge ends with a width or height of 0, never a negative
    // one.
    return {left, bottom, std::max(right - left, 0.f), std::max(top - bottom, 0.f)};
}

}  // namespace engine

#ifdef __EMSCRIPTEN__
// The page hands over env(safe-area-inset-*) in CSS pixels, with the page's size.
extern "C" EMSCRIPTEN_KEEPALIVE void trestle_set_safe_area(float left, float top, float right, float bottom, float width,
                                                           float height) {
    // Without a page size there is nothing to divide by, so the earlier insets stay.
    if (width <= 0 || height <= 0) return;
    // As fractions the insets suit any screen resolution: 44 of 880 CSS pixels is 0.05, which cuts
    // 88 from a height of 1760.
    engine::SafeArea::insets = {left / width, top / height, right / width, bottom / height};
}
#endif
