#pragma once
#include <SDL_events.h>

#include <map>
#include <vector>

#include "engine/platform/Input.h"

namespace engine {

// Turns SDL's mouse and touch events into one pointer stream: pixels with the origin at
// the bottom left (in drawable pixels), touches as the primary button, the first finger down as pointer 0 and
// each further finger (while one is down) as the lowest free pointer number from 1.
class PointerTranslator {
public:
    std::vector<PointerInput> Translate(const SDL_Event& e, int screenWidth, int screenHeight);
    // Drawable pixels per window point: above 1 on a HiDPI screen, where SDL reports the
    // mouse in points and the screen is drawn in pixels.
    float pixelsPerPoint = 1;

private:
    std::vector<PointerInput> Finger(const SDL_TouchFingerEvent& f, int width, int height);
    int FreePointerId() const;
    std::map<SDL_FingerID, int> fingers;  // finger down -> its pointer number
};

}  // namespace engine
