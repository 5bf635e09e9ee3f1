// The live heap over reloads of the real scene, headless: what is held after the 200th reload
// against the 20th, to the byte (the program's own operator new counts, see LiveHeap). Every
// reload starts from the same seed and takes the same frames, so two readings of the same
// scene agree exactly. With the headless records (log lines, sound and advert calls) kept at one
// entry each they are full from the first reload; at their shipped sizes they are still filling
// between these two readings.
#include <benchmark/benchmark.h>

#include "GameSession.h"
#include "LiveHeap.h"
#include "engine/ads/Advertising.h"
#include "engine/ads/TestAdProvider.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace {

constexpr int kSettled = 20, kLast = 200;
constexpr int kFramesPerReload = 6;  // a tenth of a second: five whole physics steps

void KeepOneEntry() {
    engine::Log::SetKeptLines(1);
    engine::NullAudioBackend::Current()->SetKeptCalls(1);
    dynamic_cast<engine::TestAdProvider&>(engine::Advertising::Current()->Provider()).SetKeptCalls(1);
}

void HeapOverReloads(benchmark::State& state) {
    long long settled = 0, growth = 0;
    for (auto _ : state) {
        GameSession session(GameSession::Options{});
        if (state.range(0) == 1) KeepOneEntry();
        for (int i = 1; i <= kLast; ++i) {
            engine::Random::Seed(0);
            session.engine().LoadScene(0);
            for (int f = 0; f < kFramesPerReload; ++f) session.Frame();
            if (i == kSettled) settled = LiveHeap::Now().bytes;
        }
        growth = LiveHeap::Now().bytes - settled;
        engine::Log::SetKeptLines();
    }
    state.counters["heap KB"] = double(settled) / 1024.0;  // after the 20th reload
    state.counters["growth B"] = double(growth);
}
BENCHMARK(HeapOverReloads)->ArgName("one_entry_records")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
