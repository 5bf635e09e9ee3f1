// One drawn 1280x720 frame of the main menu through the machine's OpenGL (Mesa's software
// renderer here; LP_NUM_THREADS=1 keeps it to one thread), with its draw calls and uploads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "GameSession.h"
#include "engine/render/GlGeometry.h"

namespace {

constexpr int kWarmUpFrames = 60;

void DrawnMenuFrame(benchmark::State& state) {
    GameSession session(GameSession::Drawing());
    for (int i = 0; i < kWarmUpFrames; ++i) session.Frame();
    auto& counts = engine::GlGeometry::counts();
    counts = {};
    for (auto _ : state) session.Frame();
    state.counters["draw calls"] = benchmark::Counter(counts.draws, benchmark::Counter::kAvgIterations);
    state.counters["uploads"] = benchmark::Counter(counts.uploads, benchmark::Counter::kAvgIterations);
}
// Wall time is the figure; the processor time counts every thread of the process. On a shared
// machine the fastest repetition is the one least slowed by other work.
BENCHMARK(DrawnMenuFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
