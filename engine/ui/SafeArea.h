#pragma once
#include "engine/render/UiPainter.h"
#include "engine/scene/Component.h"

namespace engine {

// The screen's unsafe edges, as parts of its width (left, right) and height (top, bottom).
struct SafeInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Keeps an element and its children clear of the screen's unsafe edges (a notch, rounded
// corners, a home bar): the element is placed in its parent's rectangle cut to the safe area.
// Backdrops that should reach the screen's edges simply do not carry it.
class SafeArea : public Component {
public:
    // All zero on a desktop; the browser's page sets them.
    static inline SafeInsets insets;

    // The part of rect that lies inside the safe area of the screen (origin bottom-left).
    static ScreenRect Cut(const ScreenRect& rect);
};

}  // namespace engine
