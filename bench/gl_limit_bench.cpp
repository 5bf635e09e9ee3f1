// The limit of drawing the menu frame: the very triangles the engine drew in one frame (taken
// from its batches, in clip space with their pictures and colours) drawn straight on OpenGL
// from one buffer, run by run in the engine's order with the depth test, depth writing,
// blending and clip each run was drawn with, so that the same pixels are shaded and left
// visible, but with the least shading: the picture times the colour, or the colour alone where
// the engine samples no picture; no smoothed edges, no rounded corners. Beside it the engine's
// own drawn frame, and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "GameSession.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlBatch.h"
#include "engine/render/GlGeometry.h"
#include "engine/render/GlProgram.h"

namespace {

using Recording = engine::GlBatch::Recording;

constexpr int kWarmUpFrames = 60;

const char* kVertex = R"(
layout(location = 0) in vec4 aClip;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = aClip;
    vUv = aUv;
    vColor = aColor;
}
)";

const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)) * vColor; }
)";

const char* kColourFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

void Enable(unsigned capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void Apply(const Recording::Run& run, engine::GlProgram& picture, engine::GlProgram& colour) {
    (run.texture ? picture : colour).Use();
    Enable(GL_DEPTH_TEST, run.depthTest);
    glDepthFunc(GLenum(run.depthFunc));
    glDepthMask(run.depthWrite ? GL_TRUE : GL_FALSE);
    Enable(GL_BLEND, run.blend);
    Enable(GL_SCISSOR_TEST, run.scissor);
    glScissor(run.scissorBox[0], run.scissorBox[1], run.scissorBox[2], run.scissorBox[3]);
}

GameSession& Session() {
    static GameSession session(GameSession::Drawing());
    static const bool warm = [] {
        for (int i = 0; i < kWarmUpFrames; ++i) session.Frame();
        return true;
    }();
    (void)warm;
    return session;
}

Recording RecordFrame() {
    Recording r;
    engine::GlBatch::recording() = &r;
    Session().Frame();
    engine::GlBatch::recording() = nullptr;
    return r;
}

double engineMs = 0;

void EngineMenuFrame(benchmark::State& state) {
    GameSession& session = Session();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        session.Frame();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        engineMs = engineMs == 0 ? ms : std::min(engineMs, ms);
    }
}

void BareGlMenuFrame(benchmark::State& state) {
    Session();
    const Recording frame = RecordFrame();
    engine::GlProgram program(kVertex, kFragment), colour(kVertex, kColourFragment);
    engine::GlGeometry geometry({4, 2, 4});
    auto& counts = engine::GlGeometry::counts();
    counts = {};
    double bestMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        program.Use();
        program.Set("uTexture", 0);
        glActiveTexture(GL_TEXTURE0);
        geometry.Upload(frame.corners, frame.indices);
        for (const Recording::Run& run : frame.runs) {
            Apply(run, program, colour);
            glBindTexture(GL_TEXTURE_2D, run.texture);
            geometry.DrawRange(run.first, run.count);
        }
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glFinish();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        bestMs = bestMs == 0 ? ms : std::min(bestMs, ms);
    }
    state.counters["triangles"] = double(frame.indices.size() / 3);
    state.counters["draw calls"] = benchmark::Counter(counts.draws, benchmark::Counter::kAvgIterations);
    // The fastest frame of each, as the least disturbed by other work on the machine.
    if (engineMs > 0 && bestMs > 0) state.counters["engine / limit"] = engineMs / bestMs;
}

BENCHMARK(EngineMenuFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
BENCHMARK(BareGlMenuFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
