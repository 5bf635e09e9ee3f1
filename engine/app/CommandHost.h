#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Engine.h"
#include "engine/render/Window.h"

namespace engine {

// What a program's own command gets from the shell: fresh engines on the program's scene,
// frames on the virtual clock or in a window at its own pace, and pictures of the window.
class CommandHost {
public:
    using EngineMaker = std::function<std::unique_ptr<Engine>(bool drawing)>;

    CommandHost(EngineMaker make, std::string scenePath);

    const std::string& scenePath() const { return scene; }
    // Opens the window once; an offscreen one serves pictures without a display.
    bool OpenWindow(int width, int height, bool offscreen);
    bool windowed() const { return window.isOpen(); }
    // An engine drawing into the window when one is open, a headless one otherwise.
    std::unique_ptr<Engine> MakeEngine() const;
    // One frame: exactly 1/60 s headless; in a window, the real time since the last one.
    void Frame(Engine& engine);
    // Draws the engine's frame and writes it as a PNG: empty on success, otherwise why not.
    std::string Picture(Engine& engine, const std::string& file) const;

private:
    EngineMaker make;
    std::string scene;
    Window window;
};

}  // namespace engine
