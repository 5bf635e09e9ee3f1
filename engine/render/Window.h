#pragma once
#include <string>

#include "engine/render/FrameClock.h"
#include "engine/render/PointerTranslator.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // No display needed (screenshots, tests): SDL's offscreen driver, unless SDL_VIDEODRIVER
    // names another; the window is never shown.
    bool offscreen = false;
    bool vsync = true;
    std::string title = "Trestle";

    // "1280x720" into width and height; false, leaving both, for anything else.
    bool ParseSize(const std::string& text);
};

// The game's resizable window with an OpenGL 3.3 core context (OpenGL ES 3.0 on a browser's
// canvas). It feeds mouse, touch, keys and the wheel into engine::Input (a phone's back key
// as Esc), keeps Input::screenWidth/screenHeight at its size, and reports the close button
// for the application to act on.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with a log line, when SDL or OpenGL cannot start.
    bool Open(const WindowOptions& options = {});
    void Close();
    bool isOpen() const { return window != nullptr; }

    // Every pending SDL event: pointers, keys and the wheel to Input, resizes, the close button.
    void PollEvents();
    void Present();
    // Sleeps to hold the frame rate; the real seconds since the previous frame.
    double PaceFrame(int framesPerSecond) { return clock.Tick(framesPerSecond); }

    // While the browser holds the context back nothing can be drawn; once it gives the
    // context back, every GPU object must be made again (true once, then false).
    bool ContextLost() const { return contextLost; }
    bool TakeRestoredContext();

    bool QuitRequested() const { return quit; }
    void RequestQuit() { quit = true; }

    int width() const;
    int height() const;

private:
    static void AskForContext();  // the context attributes of this target
    bool CreateContext(const WindowOptions& options, unsigned flags);
    void Handle(const SDL_Event& e);
    void UpdateScreenSize();
    void WatchContext();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    PointerTranslator pointers;
    FrameClock clock;
    bool quit = false;
    bool contextLost = false;
    bool contextRestored = false;
};

}  // namespace engine
