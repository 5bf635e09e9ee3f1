#pragma once
#include <string>

namespace engine {

// What a browser test may read of the running game, through scenario paths (docs/scenarios.md):
// the web build exports these to the page as trestle_read, trestle_screen_rect,
// trestle_world_to_screen and trestle_buttons. Answers are texts; a path that leads nowhere answers "error: why".
class WebProbe {
public:
    static std::string Read(const std::string& path);
    // "x y w h": the object's rectangle on the screen in pixels, origin bottom-left.
    static std::string ScreenRect(const std::string& path);
    // "x y": where the main camera shows world point (x, y), in pixels, origin bottom-left.
    static std::string WorldToScreen(float x, float y);
    // One line "path x y w h" for every button a tap can reach now (active and interactable).
    static std::string Buttons();
};

}  // namespace engine
