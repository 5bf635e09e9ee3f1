// Drawn frames of the three scenes a player spends time in, through the machine's OpenGL
// (Mesa's llvmpipe here), at the sizes the browser build's canvas takes in bench/web/beside.mjs:
// the menu, build mode on level 31 with its three-star bridge drawn, and the run of that bridge.
// Each frame is timed twice: the processor time of the program's own thread (the game's logic
// and drawing calls, the part the browser's animation-frame callback holds) and the whole
// frame on the clock, until the picture is finished.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "GameSession.h"
#include "LevelBridge.h"
#include "engine/platform/AssetPaths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/construction/BridgeFile.h"
#include "game/construction/BridgeKeeper.h"

namespace {

enum Scene { kMenu, kBuild, kRun };
constexpr int kWarmUpFrames = 60;
constexpr int kDrawingFrames = 600;  // at most, for the bridge drawn a touch a frame

using Clock = std::chrono::steady_clock;

engine::Button& ButtonAt(GameSession& session, const char* path) {
    engine::GameObject* object = session.engine().scene().Find(path);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) throw std::runtime_error(std::string("no button at ") + path);
    return *button;
}

// Build mode on the level with its three-star bridge drawn again, as a pasted code draws it.
void OpenBridge(GameSession& session) {
    ButtonAt(session, "Canvas/MainMenuBack_Pan/StartPan/PlayBtn").Click();
    session.Frame();
    const auto bridges = game::BridgeFile::Read(engine::AssetPaths::Resolve("solutions/level-31.json"));
    game::BridgeKeeper::bridgeKeeper->Open(LevelBridge::kLevel, bridges.at("three-stars"));
    session.Frame();
    engine::Button& play = ButtonAt(session, "Canvas/Game_Panel_Main/Game_Pan/PlayBtn");
    for (int i = 0; i < kDrawingFrames && !play.interactable; ++i) session.Frame();
    if (!play.interactable) throw std::runtime_error("the bridge was not drawn");
}

// The program's own thread: the game's logic and drawing calls, and the driver's work on that
// thread; llvmpipe shades and fills the picture on threads of its own.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void DrawnScene(benchmark::State& state) {
    GameSession::Options o = GameSession::Drawing();
    o.width = int(state.range(1));
    o.height = int(state.range(2));
    o.prepare = LevelBridge::PrepareProgress;
    GameSession session(o);
    const Scene scene = Scene(state.range(0));
    if (scene != kMenu) OpenBridge(session);
    if (scene == kRun) ButtonAt(session, "Canvas/Game_Panel_Main/Game_Pan/PlayBtn").Click();
    for (int i = 0; i < kWarmUpFrames; ++i) session.Frame();
    std::vector<double> own, whole;
    for (auto _ : state) {
        const double cpu = ThreadMs();
        const auto start = Clock::now();
        session.Frame();
        const auto done = Clock::now();
        own.push_back(ThreadMs() - cpu);
        whole.push_back(std::chrono::duration<double, std::milli>(done - start).count());
        state.SetIterationTime(std::chrono::duration<double>(done - start).count());
    }
    state.counters["own ms"] = Median(own);
    state.counters["frame ms"] = Median(whole);
    state.counters["bars"] = double(session.engine().scene().Find("Level/Bar_Parent")->transform()->childCount());
}

// The run of the three-star bridge lasts about 270 frames; 180 timed after the warm-up keep
// the train on the bridge.
constexpr int kTimedFrames = 180;

void Sizes(benchmark::internal::Benchmark* b) {
    for (const int scene : {kMenu, kBuild, kRun})
        for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1688, 780}}) b->Args({scene, w, h});
    b->ArgNames({"scene", "w", "h"});
}
BENCHMARK(DrawnScene)->Apply(Sizes)->Iterations(kTimedFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
