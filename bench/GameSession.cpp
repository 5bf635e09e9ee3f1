#include "GameSession.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/render/GlApi.h"
#include "game/GameTypes.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;

// A folder in memory where the system has one: a save at the level's end still writes and
// syncs its file, but the frame's time is the game's, not the wait for this machine's disk.
std::filesystem::path SaveFolderParent() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}
}  // namespace

GameSession::GameSession(const Options& options) : drawing(options.drawing) {
    static const bool registered = (game::RegisterGameTypes(), true);
    (void)registered;
    std::string pattern = (SaveFolderParent() / "trestle-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder = pattern;
    engine::Log::SetEcho(false);
    engine::Prefs::Open(folder + "/prefs.json");
    engine::Random::Seed(0);
    if (options.prepare) options.prepare();
    if (drawing) {
        engine::WindowOptions wo;
        wo.width = options.width;
        wo.height = options.height;
        wo.offscreen = true;
        wo.vsync = false;
        if (!window.Open(wo)) throw std::runtime_error("no offscreen window");
    }
    engine::Application::Options o;
    o.headless = !drawing;
    o.width = options.width;
    o.height = options.height;
    running = engine::Application::MakeEngine(o, {}, drawing);
    running->LoadNow(0);
}

GameSession::~GameSession() {
    running.reset();  // before the window, whose context it draws with
    window.Close();
    engine::Prefs::Close();
    RemoveFolder();
}

void GameSession::RemoveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void GameSession::Frame() {
    running->Frame(kFrame);
    running->Draw();
    if (drawing) glFinish();
}
