/*
 * Converts SDL mouse and touch events into pointer events in drawable pixels, with y running
 * upward. Translate sorts them by event type and passes touches to Finger, which keeps a map from
 * finger to pointer number between calls. A down event enters the finger, moves look it up and an
 * up event removes it, so one touch keeps one number throughout.
 */
#include "engine/render/PointerTranslator.h"

#include <SDL_mouse.h>
#include <SDL_touch.h>

namespace engine {

namespace {
int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return 0;
    }
}

PointerInput At(PointerInput::Type type, float x, float y, int screenHeight, int button, int id) {
    PointerInput p;
    p.type = type;
    // SDL counts y from the top: on a screen 600 high, y 100 becomes 500.
    p.position = {x, float(screenHeight) - y};
    p.button = button;
    p.pointerId = id;
    return p;
}
}  // namespace

int PointerTranslator::FreePointerId() const {
    if (fingers.empty()) return 0;
    // Number 0 is not given out while any finger is down, even after the first one lifts: with
    // only pointer 1 left, the next finger gets 2.
    for (int id = 1;; ++id) {
        bool taken = false;
        for (const auto& [finger, used] : fingers) taken = taken || used == id;
        if (!taken) return id;
    }
}

std::vector<PointerInput> PointerTranslator::Finger(const SDL_TouchFingerEvent& f, int width, int height) {
    const float x = f.x * float(width), y = f.y * float(height);
    auto known = fingers.find(f.fingerId);
    if (f.type == SDL_FINGERDOWN) {
        const int id = FreePointerId();
        fingers[f.fingerId] = id;
        return {At(PointerInput::Type::Down, x, y, height, 0, id)};
    }
    // A move or lift of a finger whose down did not come through here has no number, so it gives
    // no event.
    if (known == fingers.end()) return {};
    const int id = known->second;
    if (f.type == SDL_FINGERUP) {
        fingers.erase(known);
        return {At(PointerInput::Type::Up, x, y, height, 0, id)};
    }
    return {At(PointerInput::Type::Move, x, y, height, 0, id)};
}

std::vector<PointerInput> PointerTranslator::Translate(const SDL_Event& e, int width, int height) {
    using Type = PointerInput::Type;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events on some systems; the finger events count.
            if (e.button.which == SDL_TOUCH_MOUSEID) return {};
            return {At(e.type == SDL_MOUSEBUTTONDOWN ? Type::Down : Type::Up, float(e.button.x) * pixelsPerPoint,
                       float(e.button.y) * pixelsPerPoint, height, ButtonOf(e.button.button), 0)};
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return {};
            return {At(Type::Move, float(e.motion.x) * pixelsPerPoint, float(e.motion.y) * pixelsPerPoint, height, 0, 0)};
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return Finger(e.tfinger, width, height);
        default:
            return {};
    }
}

}  // namespace engine
