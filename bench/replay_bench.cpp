// What a replay costs: on the main thread, the read-back of one frame from a 1280x720 window
// (the request, and the take a frame later), its palette indices and its packing against the
// frame before; on the worker, ten seconds of frames written as a GIF. Run with
// SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/media/FixedPalette.h"
#include "engine/media/FramePacking.h"
#include "engine/media/GifWriter.h"
#include "engine/media/GlFrameSource.h"
#include "engine/media/ReplayFrames.h"
#include "engine/render/GlApi.h"
#include "engine/render/Window.h"

using namespace engine;

namespace {

constexpr int kW = 640, kH = 360;

// A sky gradient with a box that moves with t: smooth colours and a changing part.
std::vector<uint8_t> Picture(int t) {
    std::vector<uint8_t> rgba(size_t(kW) * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint8_t* p = &rgba[(size_t(y) * kW + size_t(x)) * 4];
            const bool box = x >= t * 2 % kW && x < t * 2 % kW + 80 && y > 200 && y < 260;
            p[0] = box ? 200 : uint8_t(90 + y / 4);
            p[1] = box ? 40 : uint8_t(150 + y / 5);
            p[2] = box ? 30 : uint8_t(230 - y / 8);
            p[3] = 255;
        }
    return rgba;
}

void BM_Quantize(benchmark::State& state) {
    const auto rgba = Picture(0);
    std::vector<uint8_t> out(size_t(kW) * kH);
    for (auto _ : state) {
        FixedPalette::Quantize(rgba.data(), kW, kH, true, out.data());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Quantize)->Unit(benchmark::kMillisecond);

void BM_ReadBack(benchmark::State& state) {
    Window window;
    WindowOptions options;
    options.offscreen = true;
    if (!window.Open(options)) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    {
        GlFrameSource source;
        std::vector<uint8_t> rgba;
        for (auto _ : state) {
            state.PauseTiming();
            glClearColor(0.3f, 0.6f, 0.9f, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glFinish();  // the frame's own drawing is not the read-back's cost
            state.ResumeTiming();
            source.Request(kW, kH);
            state.PauseTiming();
            window.Present();  // the frame between the request and the take
            state.ResumeTiming();
            source.Take(rgba);
        }
    }
    window.Close();
}
BENCHMARK(BM_ReadBack)->Unit(benchmark::kMillisecond);

IndexedFrame Indices(int t) {
    IndexedFrame f;
    f.width = kW;
    f.height = kH;
    f.pixels.resize(size_t(kW) * kH);
    FixedPalette::Quantize(Picture(t).data(), kW, kH, true, f.pixels.data());
    return f;
}

void BM_Pack(benchmark::State& state) {
    const IndexedFrame before = Indices(0), now = Indices(1);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> packed = FramePacking::Pack(before, now);
        bytes = packed.size();
        benchmark::DoNotOptimize(packed.data());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_Pack)->Unit(benchmark::kMillisecond);

void BM_WriteTenSeconds(benchmark::State& state) {
    ReplayFrames frames;
    for (int t = 0; t < 250; ++t) frames.Push(Indices(t), 1);
    state.counters["held bytes"] = double(frames.bytes());
    char path[] = "/tmp/replay-bench-XXXXXX";
    for (auto _ : state) {
        const int fd = ::mkstemp(path);
        ReplayFrames::Reader reader(frames.Take());
        const std::string error = GifWriter::Write(fd, [&] { return reader.Next(); }, 4);
        if (!error.empty()) state.SkipWithError(error.c_str());
        FILE* f = std::fopen(path, "rb");
        std::fseek(f, 0, SEEK_END);
        state.counters["bytes"] = double(std::ftell(f));
        std::fclose(f);
        std::remove(path);
        std::snprintf(path, sizeof path, "/tmp/replay-bench-XXXXXX");
    }
}
BENCHMARK(BM_WriteTenSeconds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
