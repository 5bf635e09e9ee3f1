/*
 * Whether the one window is open steers this code: MakeEngine passes it to the maker, and Frame
 * and Picture branch on it. A command that wants pictures therefore calls OpenWindow before
 * MakeEngine, since an engine made earlier was requested without drawing.
 */
#include "engine/app/CommandHost.h"

#include "engine/render/Screenshot.h"
#include "engine/time/Time.h"

namespace engine {

CommandHost::CommandHost(EngineMaker m, std::string scenePath) : make(std::move(m)), scene(std::move(scenePath)) {}

bool CommandHost::OpenWindow(int width, int height, bool offscreen) {
    // A later call keeps the first window, with its size and offscreen flag, whatever it asks for.
    if (window.isOpen()) return true;
    WindowOptions wo;
    wo.width = width;
    wo.height = height;
    wo.offscreen = offscreen;
    return window.Open(wo);
}

std::unique_ptr<Engine> CommandHost::MakeEngine() const { return make(window.isOpen()); }

void CommandHost::Frame(Engine& engine) {
    if (!window.isOpen()) {
        engine.Frame(1.0 / 60.0);
        return;
    }
    window.PollEvents();
    engine.Frame(window.PaceFrame(Time::targetFrameRate));
    engine.Draw();
    window.Present();
}

std::string CommandHost::Picture(Engine& engine, const std::string& file) const {
    if (!window.isOpen()) return "no picture written to " + file + " (no window is open)";
    engine.Draw();
    return Screenshot::Write(file) ? "" : "no picture written to " + file;
}

}  // namespace engine
