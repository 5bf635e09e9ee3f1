#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/platform/DateTime.h"
#include "engine/platform/Engine.h"

namespace engine {

// The program a scenario drives: started, reloaded, ended and begun again on the same
// preferences file. Frames are virtual: exactly 1/60 s of real time each.
class ScenarioApp {
public:
    using EngineFactory = std::function<std::unique_ptr<Engine>()>;
    static constexpr double kFrame = 1.0 / 60.0;

    explicit ScenarioApp(EngineFactory make) : make(std::move(make)) {}

    // Loads scene 0 (creation and start steps) and runs the first frame. LoadError passes.
    void Start();
    // The game's own reload, carried out at the end of a frame; the new scene then runs its
    // first frame, as after Start.
    void Reload();
    // Ends the program; the next Start begins a new one with fresh statics and clocks.
    void Restart();
    void Stop();  // ends the program for good
    void Frames(long count);
    void Seconds(double s);  // frames until s seconds of real time have passed
    // The device's date and time now; it then runs on with the frames.
    void SetClock(const DateTime& at);
    void SetSeed(uint64_t s);

    bool running() const { return engine != nullptr; }
    Engine& current();  // ScriptError when not running

private:
    void Frame();
    static void ResetStatics();

    EngineFactory make;
    std::unique_ptr<Engine> engine;
    std::optional<DateTime> clockBase;
    long long clockFrames = 0;
    uint64_t seed = 0;
};

}  // namespace engine
