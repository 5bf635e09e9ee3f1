#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>

#include "engine/math/Vec.h"
#include "engine/platform/DateTime.h"
#include "engine/script/ScenarioApp.h"

namespace engine {

class Button;
class GameObject;

// Plays a headless run at random for a span of virtual time, as a restless player would:
// presses whatever button can be reached on the screen, taps and drags anywhere (from the
// things drawn in the world most often), answers the advertising network at random and now
// and then ends the program and starts it again on the same preferences. After each step
// it asks whether the game is stuck: no button reachable for too long, or what the
// program's own watch reports. The same seed plays the same run.
class Monkey {
public:
    // Why the game is stuck, or "": called after every step with the virtual seconds the
    // step took. Its state is its own; a program restart does not reset it.
    using Watch = std::function<std::string(Engine&, double seconds)>;
    struct Setup {
        ScenarioApp::EngineFactory makeEngine;
        std::function<std::optional<Vec2>(Vec3)> worldToScreen;  // through the main camera
        Watch watch;
        uint64_t seed = 0;
        double seconds = 60;
    };
    // Without any button to press for this long, a screen has no way out.
    static constexpr double kNoWayOut = 30;

    static constexpr DateTime kClock{2025, 1, 1, 12, 0, 0};  // when the run begins

    Monkey(Setup setup, std::ostream& out);
    ~Monkey();  // the device's clock and language are its own again
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    // 0 when the game was never stuck, 1 when it was (the report says how it got there).
    // LoadError passes.
    int Run();

private:
    struct Reach {
        Button* button;
        Vec2 at;
    };

    void Step();
    void PressButton();
    void TapAnywhere();
    void Drag();
    void AnswerNetwork();
    void RestartProgram();
    void Tap(Vec2 at);
    void Frames(long count);
    std::vector<Reach> ReachableButtons();
    std::optional<Vec2> SomethingInTheWorld();
    Vec2 AnyPoint();
    std::string Stuck(double seconds);
    void LearnButtons();
    void Note(const std::string& action);
    void Summary() const;
    void Report(const std::string& why) const;

    Setup setup;
    std::ostream& out;
    ScenarioApp app;
    std::mt19937_64 random;
    double played = 0;        // virtual seconds
    double sinceWayOut = 0;
    long steps = 0;
    long taps = 0, drags = 0, answers = 0, restarts = 0;
    std::map<std::string, long> pressed;  // by the button's path
    std::set<std::string> known;          // every button's path seen in the scene
    std::deque<std::string> recent;       // the last steps, for the report
};

}  // namespace engine
