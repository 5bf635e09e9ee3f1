#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Engine.h"
#include "engine/render/Window.h"
#include "engine/script/Monkey.h"

namespace engine {

class CommandHost;
class Window;

// The program: reads the command line, opens the preferences store, then plays in a
// window, runs headless, or runs a scenario. Bad scene data ends it with status 2, as
// does an unknown option.
class Application {
public:
    struct Options {
        bool headless = false;
        std::string script;
        std::string prefs;
        std::string scene;
        std::optional<uint64_t> seed;
        int width = 1280, height = 720;
        bool fullscreen = false;
        std::string screenshot;
        long frames = 1;  // headless runs and screenshots: frames before the program ends
        bool checkScene = false;  // run the authoring pass over the scene files and report
        bool fix = false;         // with checkScene: write what it moved into the files
        long monkey = 0;  // seconds of random play, headless; 0: none
        std::string open;  // a shared link the program opens with
        bool help = false;
        bool version = false;
        bool verbose = false;  // the log lines also to standard error
    };

    // A command of the program's own: the words after its option are its arguments, and
    // what it returns is the program's status.
    struct Command {
        std::string option;  // "--name"
        std::string usage;   // its lines of the help text
        std::function<int(const std::vector<std::string>& args, CommandHost& host)> run;
    };

    // What the program built on the engine brings: its name and its component types.
    struct Hooks {
        std::string name = "trestle";
        std::function<void()> registerTypes;
        // Subsystems of the program's own, added after the platform's.
        std::function<void(Engine&)> addSubsystems;
        // How the program tells that random play got it stuck, beside a screen with no way out.
        Monkey::Watch monkeyWatch;
        std::vector<Command> commands;
    };

    static int Run(int argc, char** argv, const Hooks& hooks);
    static int Run(const std::vector<std::string>& args, const Hooks& hooks);

    // Nothing, with the reason in error, for a command line that is not understood.
    static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage(const std::string& name);
    // The engine of a run, with the platform's subsystems and the scene file's builder
    // (benchmarks make the game's own engine through it).
    static std::unique_ptr<Engine> MakeEngine(const Options& o, const Hooks& hooks, bool drawing);

private:
    static int Launch(const Options& o, const Hooks& hooks);
    static int RunCommand(const Options& o, const Hooks& hooks, const Command& c, const std::vector<std::string>& args);
    static int RunScenario(const Options& o, const Hooks& hooks);
    static int CheckScene(const Options& o);
    static int RunHeadless(const Options& o, const Hooks& hooks);
    static int RunMonkey(const Options& o, const Hooks& hooks);
    static int RunWindow(const Options& o, const Hooks& hooks);
    // A window and the engine drawing into it; the engine goes first, since drawing needs the
    // window's context until then.
    struct Playing {
        std::unique_ptr<Window> window;
        std::unique_ptr<Engine> engine;
    };
    static void Play(Playing playing);
    // Events, one engine step at the real time since the last frame (waiting first for
    // framesPerSecond, when that is above 0), the picture.
    static void PlayFrame(Playing& playing, int framesPerSecond);
    static int TakeScreenshot(Engine& engine, const Options& o);
    static std::string ScenePath(const Options& o);
};

}  // namespace engine
