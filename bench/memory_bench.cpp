// Peak resident memory of the game against a bare OpenGL program, each in a fresh process of
// its own on the same window size and driver: the game plays the largest level with its
// three-star bridge, drawn, the train running to the end; the bare program clears and draws
// one textured quad over the whole window. What the driver and its compiler take (Mesa's LLVM
// alone is about 56 MB) is in both, so their difference is the game's own share. The same
// run, timed frame by frame from Play on, shows whether any frame stalls: first uses the
// driver compiles or uploads show only in a fresh process, which is why each round is one.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "GameSession.h"
#include "engine/media/FrameRecorder.h"
#include "engine/platform/Prefs.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlGeometry.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/scene/Scene.h"
#include "game/construction/BridgeBuilder.h"
#include "game/construction/BridgeFile.h"
#include "game/levels/KnownCost.h"
#include "game/levels/LevelManager.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int kLevel = 31;
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kRunFrames = 8 * 60;  // the run lasts about 5.4 s; the win panel follows
constexpr int kBareFrames = 60;
constexpr int kRounds = 5;

// A player far enough on for the level, who has seen the tutorial.
void PrepareProgress() {
    const std::string level = std::to_string(kLevel);
    engine::Prefs::SetString("Saving", "{\"crystals\":0,\"level\":" + level +
                                           ",\"cur_sucha\":0,\"star_count\":99,\"levellist\":[],\"suchalist\":[]}");
    engine::Prefs::SetInt("CurLevel", kLevel);
    engine::Prefs::SetInt("Educated", 1);
}

// Exit status 3: the bridge could not be drawn; 4: the run was not won. Tells on out what
// the replay's frames hold at the end, in megabytes, then each run frame's milliseconds.
int GameChild(int out) {
    GameSession::Options o = GameSession::Drawing();
    o.width = kWidth;
    o.height = kHeight;
    o.prepare = PrepareProgress;
    GameSession session(o);
    auto frame = [&] { session.Frame(); };
    frame();
    session.engine().scene().Find("Canvas/MainMenuBack_Pan/StartPan/PlayBtn")->GetComponent<engine::Button>()->Click();
    frame();
    const auto bridges = game::BridgeFile::Read(game::KnownCost::BridgesFile(kLevel));
    if (!game::BridgeBuilder::Build(bridges.at("three-stars"), frame).empty()) return 3;
    game::UIManager::uIManager->Play();
    std::vector<double> frames;
    for (int i = 0; i < kRunFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const bool won = game::LevelManager::levelManager && game::LevelManager::levelManager->level_win;
    const auto* recorder = session.engine().Get<engine::FrameRecorder>();
    std::string reply = std::to_string(recorder ? double(recorder->frameBytes()) / (1024.0 * 1024.0) : 0) + "\n";
    for (const double ms : frames) reply += std::to_string(ms) + " ";
    for (size_t done = 0; done < reply.size();) {
        const ssize_t n = write(out, reply.data() + done, reply.size() - done);
        if (n <= 0) return 1;
        done += size_t(n);
    }
    session.RemoveFolder();
    std::_Exit(won ? 0 : 4);
}

const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
out vec2 vUv;
void main() {
    gl_Position = vec4(aPosition, 0.0, 1.0);
    vUv = aPosition * 0.5 + 0.5;
}
)";

const char* kFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vec4(vUv, 0.5, 1.0); }
)";

int BareChild() {
    engine::Window window;
    engine::WindowOptions wo;
    wo.width = kWidth;
    wo.height = kHeight;
    wo.offscreen = true;
    wo.vsync = false;
    if (!window.Open(wo)) return 3;
    {
        engine::GlProgram program(kVertex, kFragment);
        engine::GlGeometry quad({2});
        quad.Upload({-1, -1, 1, -1, 1, 1, -1, 1}, {0, 1, 2, 0, 2, 3});
        const uint32_t white = 0xFFFFFFFFu;
        unsigned texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        for (int i = 0; i < kBareFrames; ++i) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            program.Use();
            program.Set("uTexture", 0);
            quad.Draw();
            glFinish();
        }
    }
    std::_Exit(0);
}

// The child's peak resident megabytes as the system saw it, or a negative number when it did
// not end well; what it wrote on its pipe in reply.
double ChildPeak(const char* flag, std::string& reply) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        const std::string fd = std::to_string(pipeEnds[1]);
        execl("/proc/self/exe", "memory_bench", flag, fd.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(pipeEnds[1]);
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) reply.append(buffer, size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(usage.ru_maxrss) / 1024.0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void MinMedianMax(benchmark::State& state, const std::string& name, const std::vector<double>& v) {
    state.counters[name + " min"] = *std::min_element(v.begin(), v.end());
    state.counters[name + " median"] = Median(v);
    state.counters[name + " max"] = *std::max_element(v.begin(), v.end());
}

// Rounds of one bare program then one game, so both see the same load on the machine.
void PeakMemoryLevelRun(benchmark::State& state) {
    std::vector<double> game, bare, share;
    double replay = 0;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            std::string ignored, told;
            const double b = ChildPeak("--bare", ignored), g = ChildPeak("--game", told);
            if (b < 0 || g < 0) {
                state.SkipWithError(b < 0 ? "the bare program failed" : "the game's run failed or was not won");
                return;
            }
            bare.push_back(b);
            game.push_back(g);
            share.push_back(g - b);
            replay = std::strtod(told.c_str(), nullptr);
        }
    }
    state.counters["game MB"] = Median(game);
    state.counters["bare MB"] = Median(bare);
    MinMedianMax(state, "share", share);
    state.counters["replay MB"] = replay;
}
BENCHMARK(PeakMemoryLevelRun)->Iterations(1)->Unit(benchmark::kSecond);

// The run's frames in fresh processes, all of the driver's threads: per round the median,
// the 99th percentile and the longest frame, and the longest against the median.
void LevelRunFrames(benchmark::State& state) {
    std::vector<double> medians, p99s, longest, ratio;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            std::string told;
            if (ChildPeak("--game", told) < 0) {
                state.SkipWithError("the game's run failed or was not won");
                return;
            }
            std::istringstream in(told);
            double replayMb = 0;
            in >> replayMb;
            std::vector<double> frames;
            for (double ms; in >> ms;) frames.push_back(ms);
            if (frames.empty()) {
                state.SkipWithError("the game's run told no frames");
                return;
            }
            std::sort(frames.begin(), frames.end());
            medians.push_back(frames[frames.size() / 2]);
            p99s.push_back(frames[std::min(frames.size() - 1, frames.size() * 99 / 100)]);
            longest.push_back(frames.back());
            ratio.push_back(frames.back() / medians.back());
        }
    }
    MinMedianMax(state, "median ms", medians);
    MinMedianMax(state, "p99 ms", p99s);
    MinMedianMax(state, "longest ms", longest);
    MinMedianMax(state, "longest / median", ratio);
}
BENCHMARK(LevelRunFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--game") == 0) return GameChild(std::atoi(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--bare") == 0) return BareChild();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
