// Time of one game frame without drawing, as headless runs and the level checker take it.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

// Under callgrind (--instr-atstart=no), only the timed frames are counted.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "GameSession.h"
#include "LevelBridge.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/levels/LevelManager.h"

namespace {

// The menu after its first second, when its animations are under way.
constexpr int kWarmUpFrames = 60;

void MenuFrame(benchmark::State& state) {
    GameSession session({});
    for (int i = 0; i < kWarmUpFrames; ++i) session.Frame();
    for (auto _ : state) session.Frame();
    state.counters["x real time"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Frames of the largest level while the full train crosses a bridge of the given size, each
// timed on its own: the median, the 99th percentile and the share of the frame that is not
// Box2D's own step (as Box2D's profile measures it). The bridge must stand for the figures to
// mean a crossing: the bars' broken hinges and the outcome are counted too.
constexpr int kTimedFrames = 300;

void GameFrame(benchmark::State& state) {
    LevelBridge level(int(state.range(0)));
    engine::Engine& e = level.session().engine();
    b2World& world = e.Get<engine::PhysicsWorld>()->simulation();
    double inStep = 0;
    e.onFixedStep = [&] { inStep += double(world.GetProfile().step) * 1e-3; };
    const int jointsAtStart = level.barJoints();
    const bool running = level.Play();
    for (int i = 0; i < kWarmUpFrames; ++i) level.session().Frame();  // the train onto the bridge
    std::vector<double> frames;
    double inBox2d = 0;
    const uint64_t shapeBefore = e.scene().shapeVersion();
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        inStep = 0;
        const auto start = std::chrono::steady_clock::now();
        level.session().Frame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
        inBox2d += inStep;
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
    std::sort(frames.begin(), frames.end());
    auto at = [&](double q) { return frames[std::min(frames.size() - 1, size_t(q * double(frames.size())))] * 1e3; };
    state.counters["bars"] = level.barCount();
    state.counters["train"] = running ? 1 : 0;
    state.counters["broken hinges"] = jointsAtStart - level.barJoints();
    state.counters["passed"] = game::LevelManager::levelManager->level_win ? 1 : 0;
    state.counters["median ms"] = at(0.5);
    state.counters["p99 ms"] = at(0.99);
    state.counters["box2d ms"] = inBox2d / double(frames.size()) * 1e3;
    // Changes of the scene's shape per frame: each makes the next frame rebuild its lists.
    state.counters["reshapes"] = double(e.scene().shapeVersion() - shapeBefore) / double(frames.size());
    state.counters["outside box2d %"] = total > 0 ? 100.0 * (1.0 - inBox2d / total) : 0;
}
BENCHMARK(GameFrame)->Arg(300)->Iterations(kTimedFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(GameFrame)
    ->Name("GameFrameByBars")
    ->Arg(70)->Arg(100)->Arg(200)->Arg(400)->Arg(800)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
