// Reloads of the real scene hold no memory: after the first 20, another 180 leave the live heap
// exactly as it was. Every reload starts from the same seed and takes the same frames, so the
// scenes they build are alike to the byte; the headless records keep one entry each, so they
// are at their bound from the first reload on and count too.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "LiveHeap.h"
#include "engine/ads/Advertising.h"
#include "engine/ads/TestAdProvider.h"
#include "engine/app/Application.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "game/GameTypes.h"
#include "game/construction/BridgeBuilder.h"
#include "game/construction/BridgeFile.h"
#include "game/levels/LevelManager.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int kSettled = 20, kLast = 200;
constexpr int kFramesPerReload = 6;  // a tenth of a second: five whole physics steps
constexpr int kRunFrames = 30 * 60;  // longer than the level's run lasts

// The game as its program runs it headless, on preferences of its own.
class Session {
public:
    explicit Session(const std::function<void()>& prepare) {
        static const bool registered = (game::RegisterGameTypes(), true);
        (void)registered;
        // In memory where the system has one: the level's end saves with file syncs.
        std::error_code ec;
        const std::filesystem::path parent =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (parent / "trestle-reload-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        folder = pattern;
        engine::Log::SetEcho(false);
        engine::Prefs::Open(folder + "/prefs.json");
        engine::Random::Seed(0);
        if (prepare) prepare();
        engine::Application::Options o;
        o.headless = true;
        running = engine::Application::MakeEngine(o, {}, false);
        running->LoadNow(0);
        for (int i = 0; i < kFramesPerReload; ++i) Frame();  // the start-up sequence settles
        engine::Log::SetKeptLines(1);
        engine::NullAudioBackend::Current()->SetKeptCalls(1);
        dynamic_cast<engine::TestAdProvider&>(engine::Advertising::Current()->Provider()).SetKeptCalls(1);
    }
    ~Session() {
        running.reset();
        engine::Prefs::Close();
        engine::Log::SetKeptLines();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void Frame() { running->Frame(1.0 / 60.0); }
    void Reload() {
        engine::Random::Seed(0);
        running->LoadScene(0);
        for (int i = 0; i < kFramesPerReload; ++i) Frame();
    }

private:
    std::string folder;
    std::unique_ptr<engine::Engine> running;
};

// A player who has reached the level and seen the tutorial, with no gems and no passed level.
void Progress(int level) {
    const std::string n = std::to_string(level);
    engine::Prefs::SetString("Saving", R"({"crystals":0,"level":)" + n + R"(,"cur_sucha":0,"star_count":)" +
                                           std::to_string(3 * level) + R"(,"levellist":[],"suchalist":[]})");
    engine::Prefs::SetInt("CurLevel", level);
    engine::Prefs::SetInt("Educated", 1);
}

// The level's stored bridge drawn in build mode and the train sent, until the run's end; then
// the progress the run earned is put back, so that every reload starts the same level alike.
void BuildAndRun(Session& s, int level, const std::string& name, bool wins) {
    char path[64];
    std::snprintf(path, sizeof path, "assets/solutions/level-%02d.json", level);
    const game::Bridge bridge = game::BridgeFile::Read(path).at(name);
    game::UIManager::uIManager->PlayScene();
    s.Frame();
    ASSERT_EQ(game::BridgeBuilder::Build(bridge, [&] { s.Frame(); }), "");
    game::UIManager::uIManager->Play();
    const game::LevelManager& lm = *game::LevelManager::levelManager;
    for (int i = 0; i < kRunFrames && !lm.level_win && !lm.level_loss; ++i) s.Frame();
    ASSERT_EQ(lm.level_win, wins);
    ASSERT_EQ(lm.level_loss, !wins);
    Progress(level);
}

// What the player does between two reloads: nothing in the main menu (no level), or a
// level's stored bridge drawn and run to the outcome it has.
struct Visit {
    const char* name;
    int level;
    const char* bridge;
    bool wins;
    friend void PrintTo(const Visit& v, std::ostream* os) { *os << v.name; }
};

class Reloads : public testing::TestWithParam<Visit> {};

TEST_P(Reloads, HoldNoMemoryAfterTheFirstTwenty) {
    const Visit& v = GetParam();
    Session s([&] {
        if (v.level >= 0) Progress(v.level);
    });
    LiveHeap::Reading settled;
    for (int i = 1; i <= kLast; ++i) {
        if (v.level >= 0) BuildAndRun(s, v.level, v.bridge, v.wins);
        if (HasFatalFailure()) return;
        s.Reload();
        if (i == kSettled) settled = LiveHeap::Now();
    }
    const LiveHeap::Reading last = LiveHeap::Now();
    EXPECT_LE(last.bytes, settled.bytes) << "blocks " << settled.blocks << " -> " << last.blocks;
    EXPECT_LE(last.blocks, settled.blocks);
}

INSTANTIATE_TEST_SUITE_P(Visits, Reloads,
                         testing::Values(Visit{"MainMenu", -1, "", false}, Visit{"LevelPassed", 0, "pass", true},
                                         Visit{"LevelLostWithBrokenBars", 4, "naive", false}),
                         [](const testing::TestParamInfo<Visit>& info) { return std::string(info.param.name); });

}  // namespace
