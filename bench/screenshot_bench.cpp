// Drawn frames without a window: the program's own `--screenshot --frames N` run, as a child
// process, and the peak resident memory the system saw it take. Frames that are drawn but never
// swapped must not pile up in the driver, so 1200 frames should cost what one does.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The child's peak resident megabytes, or a negative number when it did not end well.
double ScreenshotPeak(long frames, const std::string& folder) {
    const std::string picture = folder + "/shot.png", prefs = folder + "/prefs.json";
    const std::string count = std::to_string(frames);
    std::vector<std::string> words = {TRESTLE_PROGRAM, "--screenshot", picture, "--size", "1280x720",
                                      "--frames", count, "--seed", "0", "--prefs", prefs};
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, TRESTLE_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return double(usage.ru_maxrss) / 1024.0;
}

void DrawnFramesPeakMemory(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "trestle-shot-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        peak = ScreenshotPeak(state.range(0), pattern);
        if (peak < 0) {
            state.SkipWithError("the screenshot run failed");
            break;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    state.counters["peak MB"] = peak;
}
BENCHMARK(DrawnFramesPeakMemory)->Arg(1)->Arg(1200)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
