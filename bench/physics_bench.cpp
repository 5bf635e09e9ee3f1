// Time of one physics step of a bridge with a train crossing it, through the engine and on
// bare Box2D; the last lines are their ratio at each bridge size.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BareBridge.h"
#include "EngineBridge.h"

namespace {

// Every run sees the same steps: the world is rebuilt (untimed) after each crossing.
constexpr int kStepsPerCrossing = 500;
constexpr int kCrossings = 2;

template <class World>
void PhysicsStep(benchmark::State& state) {
    const BridgeLayout layout = BridgeLayout::Make(int(state.range(0)));
    auto world = std::make_unique<World>(layout);
    int steps = 0;
    for (auto _ : state) {
        if (steps == kStepsPerCrossing) {
            state.PauseTiming();
            world.reset();
            world = std::make_unique<World>(layout);
            steps = 0;
            state.ResumeTiming();
        }
        world->Step();
        ++steps;
    }
    state.counters["bars"] = double(layout.bars.size());
}

void Configure(benchmark::internal::Benchmark* b) {
    b->Arg(50)->Arg(200)->Arg(800);
    b->Iterations(kStepsPerCrossing * kCrossings)->Repetitions(9)->ReportAggregatesOnly(true);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK_TEMPLATE(PhysicsStep, EngineBridge)->Apply(Configure);
BENCHMARK_TEMPLATE(PhysicsStep, BareBridge)->Apply(Configure);

// Prints as usual and keeps the median processor time of a step for the ratio: on a busy
// machine it strays less than the wall clock.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that the ratio line reads plainly in a log.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
    // Repetitions of the two worlds take turns, so that a change in the machine's load
    // falls on both alike (a flag given on the command line still wins).
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    argc = int(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fflush(stdout);
    for (const char* bars : {"50", "200", "800"}) {
        const auto engine = reporter.medians.find(std::string("PhysicsStep<EngineBridge>/") + bars);
        const auto bare = reporter.medians.find(std::string("PhysicsStep<BareBridge>/") + bars);
        if (engine != reporter.medians.end() && bare != reporter.medians.end())
            std::printf("overhead ratio R at %s bars = %.3f\n", bars, engine->second / bare->second);
    }
    return 0;
}
