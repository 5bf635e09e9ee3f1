// Start-up and memory, each measured in a fresh process: this program runs itself again with
// --first-frame (start to the first drawn menu frame) or --reloads (peak memory and what 20
// reloads of the scene add), and the child reports on a pipe.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "GameSession.h"

namespace {

constexpr int kReloads = 20;
constexpr int kFramesPerReload = 5;

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// The child's side: the game's start-up as its window run does it, one drawn frame.
int FirstFrame(int out) {
    GameSession session(GameSession::Drawing());
    session.Frame();
    const std::string line = std::to_string(Now()) + "\n";
    if (write(out, line.data(), line.size()) < 0) return 1;
    session.RemoveFolder();  // after the time is told: the frame is measured, not the tidying up
    std::_Exit(0);
}

int Reloads(int out) {
    GameSession session(GameSession::Drawing());
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) session.Frame();
    };
    frames(kFramesPerReload);
    double first = 0;
    for (int i = 1; i <= kReloads; ++i) {
        session.engine().LoadScene(0);
        frames(kFramesPerReload);
        if (i == 1) first = ResidentMegabytes();
    }
    const std::string line = std::to_string(PeakMegabytes()) + " " + std::to_string(first) + " " +
                             std::to_string(ResidentMegabytes()) + "\n";
    if (write(out, line.data(), line.size()) < 0) return 1;
    session.RemoveFolder();
    std::_Exit(0);
}

// Runs this program with the flag; what the child wrote, or empty when it failed.
std::string RunChild(const char* flag) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "";
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        const std::string fd = std::to_string(pipeEnds[1]);
        execl("/proc/self/exe", "startup_bench", flag, fd.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(pipeEnds[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return text;
}

void StartToFirstMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        const double start = Now();
        const std::string reply = RunChild("--first-frame");
        if (reply.empty()) {
            state.SkipWithError("the child did not draw a frame");
            return;
        }
        state.SetIterationTime(std::strtod(reply.c_str(), nullptr) - start);
    }
}
BENCHMARK(StartToFirstMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

void PeakMemoryOverReloads(benchmark::State& state) {
    double peak = 0, first = 0, last = 0;
    for (auto _ : state) {
        const std::string reply = RunChild("--reloads");
        if (std::sscanf(reply.c_str(), "%lf %lf %lf", &peak, &first, &last) != 3) {
            state.SkipWithError("the child did not report");
            return;
        }
    }
    state.counters["peak MB"] = peak;
    state.counters["growth MB"] = last - first;  // resident after the last reload against the first
}
BENCHMARK(PeakMemoryOverReloads)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--first-frame") == 0) return FirstFrame(std::atoi(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--reloads") == 0) return Reloads(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
