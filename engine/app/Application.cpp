/*
 * Turns the command line into one run of the program and its exit status. Run parses the options,
 * answers help and version itself, and passes the rest to RunCommand or Launch; these open the log
 * and the preferences, seed the random source, and close up again at the end. Launch then picks a
 * monkey, scenario, headless or window run, and each of them gets its engines from MakeEngine,
 * which decides the subsystems and the scene. Status 2 stands for bad arguments or data that would
 * not load.
 */
#include "engine/app/Application.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/ads/Advertising.h"
#include "engine/app/CommandHost.h"
#include "engine/ads/NoAdProvider.h"
#include "engine/ads/TestAdProvider.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/LoadError.h"
#include "engine/data/SceneCheck.h"
#include "engine/data/SceneLoader.h"
#ifdef TRESTLE_REPLAYS
#include "engine/media/FrameRecorder.h"
#include "engine/media/GlFrameSource.h"
#endif
#include "engine/platform/AssetPaths.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/LaunchLink.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/platform/SystemInfo.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Frames of exactly 1/60 s, whatever the clock says: the same run every time.
void VirtualFrames(Engine& engine, long count) {
    for (long i = 0; i < count; ++i) {
        engine.Frame(1.0 / 60.0);
        engine.Draw();
    }
}

// Digits only, and no more than a long long holds: a value that does not fit is refused
// rather than held at the limit.
bool ParseWhole(const std::string& s, long long& out) {
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    out = std::strtoll(s.c_str(), &end, 10);
    // The end pointer must have reached the closing zero: "12x" stops at the x and is refused. A
    // minus sign does get through, which is why ReadValue checks the range of n itself.
    return !s.empty() && !*end && errno != ERANGE;
}

bool ParseSize(const std::string& s, int& w, int& h) {
    WindowOptions size;
    // This calls the member of WindowOptions, not this function again. On failure w and h keep the
    // values they had.
    if (!size.ParseSize(s)) return false;
    w = size.width;
    h = size.height;
    return true;
}

std::optional<Vec2> SeenByMainCamera(Vec3 world) {
    // Without a main camera there is no screen position to give, so the caller gets nothing rather
    // than a made-up point.
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    Vec3 p = cam->WorldToScreenPoint(world);
    return Vec2{p.x, p.y};
}

// Returns the reason for a failure, and an empty string when the picture was written.
std::string WriteScreenshot(const std::string& file) {
    if (Screenshot::Write(file)) return "";
    return "no picture written to " + file + " (a headless run does not draw)";
}

// Reads the value of one option; false with error set when it is missing or malformed.
bool ReadValue(Application::Options& o, const std::string& opt, const std::string& value, std::string& error) {
    long long n = 0;
    // A number that is malformed or out of range fails its own condition and falls through to the
    // last branch: "--frames -1" and "--monkey 0" both end there as bad values.
    if (opt == "--script") o.script = value;
    else if (opt == "--prefs") o.prefs = value;
    else if (opt == "--scene") o.scene = value;
    else if (opt == "--screenshot") o.screenshot = value;
    else if (opt == "--open") o.open = value;
    else if (opt == "--seed" && ParseWhole(value, n) && n >= 0) o.seed = uint64_t(n);
    else if (opt == "--frames" && ParseWhole(value, n) && n >= 0) o.frames = long(n);
    else if (opt == "--monkey" && ParseWhole(value, n) && n > 0) o.monkey = long(n);
    else if (opt == "--size" && ParseSize(value, o.width, o.height)) {}
    else {
        error = "bad value \"" + value + "\" for " + opt;
        return false;
    }
    return true;
}

// Keep these names in step with ReadValue: one listed only here is reported as a bad value, one
// handled only there as an unknown option.
bool IsValueOption(const std::string& opt) {
    return opt == "--script" || opt == "--prefs" || opt == "--scene" || opt == "--seed" || opt == "--size" ||
           opt == "--screenshot" || opt == "--frames" || opt == "--monkey" || opt == "--open";
}

// False means that the word is no flag and nothing was changed, so Parse goes on to try it as an
// option with a value.
bool ReadFlag(Application::Options& o, const std::string& opt) {
    if (opt == "--headless") o.headless = true;
    else if (opt == "--fullscreen") o.fullscreen = true;
    else if (opt == "--help" || opt == "-h") o.help = true;
    else if (opt == "--version") o.version = true;
    else if (opt == "--check-scene") o.checkScene = true;
    else if (opt == "--fix") o.fix = true;
    else if (opt == "--verbose") o.verbose = true;
    else return false;
    return true;
}

// A fresh folder for a scenario's own preferences file, removed when the run ends.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "trestle-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's, so it needs the string's own buffer. If
        // it fails, path stays empty and the destructor removes nothing.
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempFolder() {
        // With an error code, a folder that cannot be removed does not throw out of the
        // destructor.
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string path;
};

// Diagnostics go to a small log file beside the preferences, and to standard error only when
// asked. The browser has no folder to keep one in: its console keeps the lines.
void StartLog(const std::string& prefs, const std::string& name, bool verbose) {
#ifdef __EMSCRIPTEN__
    (void)prefs, (void)name, (void)verbose;
#else
    Log::SetEcho(verbose);
    const fs::path folder = fs::path(prefs).parent_path();
    std::error_code ec;
    // A bare file name has no parent folder, and the log then lands in the working directory. With
    // prefs "save/prefs.json" and the name "game" it is save/game.log.
    if (!folder.empty()) fs::create_directories(folder, ec);
    Log::SetFile((folder / (name + ".log")).string());
#endif
}

}  // namespace

std::string Application::Usage(const std::string& name) {
    return "Usage: " + name + " [options]\n"
           "  --headless           run without a window (virtual frames of 1/60 s)\n"
           "  --script FILE        run a scenario and report its expectations\n"
           "  --prefs PATH         the preferences file (a scenario uses a fresh one by default)\n"
           "  --scene PATH         the scene file (default assets/scene/main.json)\n"
           "  --seed N             seed of the random source\n"
           "  --size WxH           window size in pixels (default 1280x720)\n"
           "  --fullscreen         fill the screen\n"
           "  --screenshot FILE    write a PNG of the screen after the frames, then end\n"
           "  --frames N           frames to run headless or before a screenshot (default 1)\n"
           "  --check-scene        run the scene-authoring pass over the scene, its parts and\n"
           "                       templates; list each object it moves, status 1 if any\n"
           "  --fix                with --check-scene: write the new positions into the files\n"
           "  --monkey SECONDS     play at random for SECONDS of virtual time; fails when stuck\n"
           "  --open LINK          open a shared link: a game page's address, or what follows its #\n"
           "  --verbose            the log lines also to standard error (they always go to\n"
           "                       " + name + ".log beside the preferences file)\n"
           "  --help               this text\n"
           "  --version            the program's version\n";
}

// Reads the words from left to right, so a later option overrides an earlier one. Nothing is
// returned on the first error, and error then holds the message.
std::optional<Application::Options> Application::Parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string opt = args[i], value;
        auto eq = opt.find('=');
        // Both "--seed=5" and "--seed 5" are accepted. The split is at the first equals sign, so a
        // value may hold others.
        bool inlineValue = opt.rfind("--", 0) == 0 && eq != std::string::npos;
        if (inlineValue) {
            value = opt.substr(eq + 1);
            opt = opt.substr(0, eq);
        }
        // A flag takes no value: "--headless=1" skips this test and is refused below as unknown.
        if (!inlineValue && ReadFlag(o, opt)) continue;
        if (!IsValueOption(opt)) {
            error = "unknown option " + args[i];
            return std::nullopt;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                error = opt + " needs a value";
                return std::nullopt;
            }
            // The next word is taken whatever it looks like, so in "--script --headless" the file
            // is named "--headless".
            value = args[++i];
        }
        if (!ReadValue(o, opt, value, error)) return std::nullopt;
    }
    return o;
}

int Application::Run(int argc, char** argv, const Hooks& hooks) {
    // Leaves out argv[0], the program's own name.
    return Run(std::vector<std::string>(argv + 1, argv + argc), hooks);
}

int Application::Run(const std::vector<std::string>& args, const Hooks& hooks) {
    // The program's own command takes every word after its option.
    const Command* command = nullptr;
    auto split = args.begin();
    // The step to the next word still runs after a match, so split ends one past the command's
    // option. For "--headless --cmd a", where --cmd is a command, split points at a: the options
    // are the words before split - 1, and the command gets a.
    for (; split != args.end() && !command; ++split)
        for (const auto& c : hooks.commands)
            if (*split == c.option) command = &c;
    if (!command) split = args.end();
    std::string usage = Usage(hooks.name);
    for (const auto& c : hooks.commands) usage += c.usage;
    std::string error;
    auto options = Parse({args.begin(), command ? split - 1 : split}, error);
    if (!options) {
        std::cerr << hooks.name << ": " << error << "\n" << usage;
        return 2;
    }
    if (options->help) {
        std::cout << usage;
        return 0;
    }
    if (options->version) {
        std::cout << hooks.name << " " << TRESTLE_VERSION << "\n";
        return 0;
    }
    // Done before either path can build an engine; help, version and bad arguments have returned
    // without it.
    if (hooks.registerTypes) hooks.registerTypes();
    if (command) return RunCommand(*options, hooks, *command, {split, args.end()});
    return Launch(*options, hooks);
}

int Application::RunCommand(const Options& o, const Hooks& hooks, const Command& c,
                            const std::vector<std::string>& args) {
    // A command never writes into the player's own preferences unless told to.
    TempFolder temp;
    const std::string prefs = o.prefs.empty() ? temp.path + "/prefs.json" : o.prefs;
    Prefs::Open(prefs);
    Prefs::HoldWrites(true);
    StartLog(prefs, hooks.name, o.verbose);
    Random::Seed(o.seed.value_or(0));
    Options headless = o;
    // MakeEngine reads this flag to choose the test adverts and the audio backend. Whether
    // anything is drawn is a separate choice, passed in by the host for each engine.
    headless.headless = true;
    CommandHost host([&headless, &hooks](bool drawing) { return MakeEngine(headless, hooks, drawing); },
                     ScenePath(o));
    int status = 0;
    try {
        status = c.run(args, host);
    } catch (const LoadError& e) {
        std::cerr << e.what() << "\n";
        status = 2;
    }
    // The file is closed while its folder still exists: temp was declared first and so is
    // destroyed last, after the return.
    Prefs::Close();
    Prefs::HoldWrites(false);
    Log::SetFile("");
    return status;
}

int Application::Launch(const Options& o, const Hooks& hooks) {
    // Ahead of everything else, so a check opens no log and no preferences.
    if (o.checkScene) return CheckScene(o);
    TempFolder temp;
    // Automated runs never touch the player's own progress.
    const bool scripted = !o.script.empty() || o.monkey > 0;
    // Set by DefaultPath alone, so it stays false when the path was given or is a temporary one.
    bool homeless = false;
    const std::string prefs = !o.prefs.empty() ? o.prefs
                              : scripted       ? temp.path + "/prefs.json"
                                               : Prefs::DefaultPath(hooks.name, &homeless);
    // The log first, so that it holds what opening the preferences finds.
    StartLog(prefs, hooks.name, o.verbose);
    Prefs::Open(prefs, homeless);
    // The values one frame changes reach the disk together, at its end.
    Prefs::HoldWrites(true);
    SystemInfo::openLinksForReal = !o.headless && !scripted;
    // Scenarios keep the clipboard to themselves; a player's window shares the desktop's.
    Clipboard::useSystem = !o.headless && !scripted;
    LaunchLink::Set(o.open);
    // Headless and scripted runs are the same run every time.
    Random::Seed(o.seed ? *o.seed : (o.headless || scripted) ? 0 : std::random_device{}());
    int status = 0;
    try {
        // The order settles mixed options: --monkey wins over --script. --headless with
        // --screenshot goes on to RunWindow, since a picture needs something drawn, and the window
        // there is offscreen.
        if (o.monkey > 0) status = RunMonkey(o, hooks);
        else if (!o.script.empty()) status = RunScenario(o, hooks);
        else if (o.headless && o.screenshot.empty()) status = RunHeadless(o, hooks);
        else status = RunWindow(o, hooks);
    } catch (const LoadError& e) {
        std::cerr << e.what() << "\n";
        status = 2;
    }
    // Reached after a LoadError too, so a run that could not load still closes its files. The
    // temporary folder goes after this, when the function returns.
    Prefs::Close();
    Prefs::HoldWrites(false);
    Log::SetFile("");
    return status;
}

int Application::CheckScene(const Options& o) {
    try {
        const auto findings = SceneCheck::Run(ScenePath(o), o.fix);
        for (const auto& f : findings) std::cout << SceneCheck::Describe(f) << "\n";
        if (findings.empty()) std::cout << "every authored object stands where its components put it\n";
        else if (o.fix) std::cout << findings.size() << " object(s) moved in their files\n";
        // Status 1 is kept for objects found out of place and left there; with --fix they have
        // been moved, which counts as success.
        return findings.empty() || o.fix ? 0 : 1;
    } catch (const LoadError& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
}

int Application::RunScenario(const Options& o, const Hooks& hooks) {
    // Without --headless a scenario draws into an offscreen window, for its screenshots.
    Window window;
    WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.offscreen = true;
    // A window that will not open does not end the scenario: it runs on without drawing, and its
    // screenshots are what it loses.
    const bool drawing = !o.headless && window.Open(wo);
    ScenarioRunner::Setup setup;
    // The runner makes its own engines through this. The lambda holds references to o and hooks,
    // which outlive the runner.
    setup.makeEngine = [&o, &hooks, drawing] { return MakeEngine(o, hooks, drawing); };
    setup.worldToScreen = SeenByMainCamera;
    setup.screenshot = WriteScreenshot;
    // The same fallback of 0 that Launch uses for scripted runs, so an unseeded scenario repeats
    // exactly.
    setup.seed = o.seed.value_or(0);
    ScenarioRunner runner(std::move(setup), std::cout);
    return runner.RunFile(o.script);
}

int Application::RunHeadless(const Options& o, const Hooks& hooks) {
    auto engine = MakeEngine(o, hooks, false);
    // Index 0 is the one scene that MakeEngine registers.
    engine->LoadNow(0);
    VirtualFrames(*engine, o.frames);
    return 0;
}

int Application::RunMonkey(const Options& o, const Hooks& hooks) {
    Monkey::Setup setup;
    // Never draws, whatever the options say, so the run needs no window.
    setup.makeEngine = [&o, &hooks] { return MakeEngine(o, hooks, false); };
    setup.worldToScreen = SeenByMainCamera;
    setup.watch = hooks.monkeyWatch;
    setup.seed = o.seed.value_or(0);
    setup.seconds = double(o.monkey);
    return Monkey(std::move(setup), std::cout).Run();
}

int Application::RunWindow(const Options& o, const Hooks& hooks) {
    auto window = std::make_unique<Window>();
    WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.fullscreen = o.fullscreen;
    // A screenshot run needs a window to draw into but not one on the screen.
    wo.offscreen = !o.screenshot.empty();
    if (!window->Open(wo)) {
        std::cerr << hooks.name << ": no window could be opened\n";
        return 1;
    }
    // The window is open by now, as the engine made here gets the OpenGL backend and needs its
    // context.
    Playing playing{std::move(window), MakeEngine(o, hooks, true)};
    playing.engine->LoadNow(0);
    if (!o.screenshot.empty()) return TakeScreenshot(*playing.engine, o);
    Play(std::move(playing));
    return 0;
}

// One turn of the loop, shared by the desktop and the browser. Events are polled first, so that
// the engine's frame works with the newest input.
void Application::PlayFrame(Playing& p, int framesPerSecond) {
    p.window->PollEvents();
    // PaceFrame's result is the time the engine advances by. The desktop passes
    // Time::targetFrameRate, the browser 0.
    p.engine->Frame(p.window->PaceFrame(framesPerSecond));
    // The game asks the engine to quit, but the loop watches the window, so the request is handed
    // on here.
    if (p.engine->QuitRequested()) p.window->RequestQuit();
    // What the renderer kept in the old graphics context went with it and is made again before
    // anything draws.
    if (p.window->TakeRestoredContext()) p.engine->Get<RenderSystem>()->Remake();
    // The game has already advanced by now: while the context is lost only drawing and presenting
    // are left out.
    if (p.window->ContextLost()) return;
    p.engine->Draw();
    p.window->Present();
}

#ifdef __EMSCRIPTEN__
// The browser calls one frame per animation frame, which paces it: nothing may block there.
// The call never returns; what it plays is kept on the heap for the page's life, since the
// stack below a caught call is not kept. A page has no quit (a quit request is not looked
// at): the player closes the tab.
void Application::Play(Playing playing) {
    // The lambda captures nothing, so it converts to the plain function pointer that emscripten
    // wants; the state travels in the void pointer instead.
    auto frame = [](void* p) { PlayFrame(*static_cast<Playing*>(p), 0); };
    // The 0 leaves the frame rate to the browser's animation frames, and the 1 makes the call
    // leave by unwinding the stack instead of returning.
    emscripten_set_main_loop_arg(frame, new Playing(std::move(playing)), 0, 1);
}
#else
// The target rate is read again for every frame, so a change made during play takes effect at the
// next one.
void Application::Play(Playing playing) {
    while (!playing.window->QuitRequested()) PlayFrame(playing, Time::targetFrameRate);
}
#endif

int Application::TakeScreenshot(Engine& engine, const Options& o) {
    // The frames run first, so that the scene has started and moved before the picture: --frames
    // 60 shows it after one second of virtual time.
    VirtualFrames(engine, o.frames);
    std::string why = WriteScreenshot(o.screenshot);
    if (!why.empty()) std::cerr << why << "\n";
    return why.empty() ? 0 : 1;
}

// Builds an engine with its subsystems and registers the scene without loading it. Throws
// LoadError when the physics settings cannot be read.
std::unique_ptr<Engine> Application::MakeEngine(const Options& o, const Hooks& hooks, bool drawing) {
    auto engine = std::make_unique<Engine>();
    engine->SetHeadless(!drawing);
    // Not the opposite of drawing: a scenario may draw into its offscreen window and still count
    // as headless here, which gives it the test adverts and an audio backend chosen for headless
    // runs.
    const bool headless = o.headless || !o.script.empty() || o.monkey > 0;
    try {
        engine->Add<PhysicsWorld>(PhysicsSettings::LoadProject());
    } catch (const std::runtime_error& e) {
        // Launch and RunCommand catch LoadError, so a bad settings file ends with a message and
        // status 2 like any other data that fails to load.
        throw LoadError(e.what());
    }
    engine->Add<RenderSystem>(drawing ? RenderSystem::Backend::OpenGL : RenderSystem::Backend::Null);
    engine->Add<EventSystem>();
    engine->Add<AudioSystem>(AudioSystem::ChooseBackend(headless));
    if (headless) engine->Add<Advertising>(std::make_unique<TestAdProvider>());
    else engine->Add<Advertising>(std::make_unique<NoAdProvider>());
    // The program's own subsystems come after the engine's, so its hook can already get at
    // physics, rendering, events, audio and adverts.
    if (hooks.addSubsystems) hooks.addSubsystems(*engine);
#ifdef TRESTLE_REPLAYS
    // Last, so that it reads the frame every other subsystem has drawn.
    if (drawing) engine->Add<FrameRecorder>(std::make_unique<GlFrameSource>(), FrameRecorder::Settings{});
#endif
    engine->SetScenes({SceneLoader::Builder(ScenePath(o))});
    return engine;
}

std::string Application::ScenePath(const Options& o) {
    if (!o.scene.empty()) return o.scene;
    // Messages name the file as seen from where the program runs, when that is shorter.
    const std::string full = AssetPaths::Resolve("scene/main.json");
    std::error_code ec;
    // For a scene at /game/assets/scene/main.json, a run from /game gives assets/scene/main.json.
    // From /game/bin the result would begin with "..", so the full path is kept, as it is when the
    // relative one cannot be worked out.
    std::string near = fs::proximate(full, ec).string();
    return ec || near.rfind("..", 0) == 0 ? full : near;
}

}  // namespace engine
