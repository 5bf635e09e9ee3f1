// Time of one game frame without drawing, as headless runs and the level checker take it.
#include <benchmark/benchmark.h>

#include "GameSession.h"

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

}  // namespace

BENCHMARK_MAIN();
