/*
 * Owns the engine of the program under test and moves it on in fixed virtual frames. Start builds
 * the engine, Frame steps and draws it, and Stop destroys it; Restart also resets the shared
 * state, but leaves the next Start to the caller. Once a clock is set, Frame advances the device's
 * date as well.
 */
#include "engine/script/ScenarioApp.h"

#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/script/ScriptError.h"
#include "engine/time/Time.h"

namespace engine {

Engine& ScenarioApp::current() {
    if (!engine) throw ScriptError("the program is not running: use start first");
    return *engine;
}

void ScenarioApp::Start() {
    if (engine) throw ScriptError("the program is already running: use reload, or restart-app then start");
    engine = make();
    engine->LoadNow(0);
    Frame();
}

void ScenarioApp::Reload() {
    current().LoadScene(current().currentSceneIndex());
    Frame();
    Frame();
}

void ScenarioApp::Stop() { engine.reset(); }

void ScenarioApp::Restart() {
    // Stop comes first, so that nothing the old engine does as it ends can touch the fresh
    // statics.
    Stop();
    ResetStatics();
    Time::Reset();
    Input::Reset();
    Random::Seed(seed);
    // The new program reads the preferences file afresh.
    const std::string path = Prefs::Path();
    if (path.empty()) return;
    Prefs::Close();
    Prefs::Open(path);
}

// A new program finds every registered static as a fresh value of its type.
void ScenarioApp::ResetStatics() {
    for (auto& [name, info] : TypeRegistry::Get().All())
        for (const FieldInfo& f : info->fields)
            if (f.isStatic) {
                auto fresh = f.type->New();
                f.type->Copy(f.address(nullptr), fresh.get());
            }
}

void ScenarioApp::Frames(long count) {
    // Throws when no program runs, even for a count of 0; Frame itself does not check.
    current();
    for (long i = 0; i < count; ++i) Frame();
}

void ScenarioApp::Seconds(double s) {
    current();
    // Whole frames of exactly kFrame; the tolerance keeps 1 s at 60 frames.
    long frames = 0;
    while (frames * kFrame < s - 1e-9) ++frames;
    Frames(frames);
}

void ScenarioApp::SetClock(const DateTime& at) {
    clockBase = at;
    clockFrames = 0;
    DateTime::SetClock(at);
}

void ScenarioApp::SetSeed(uint64_t s) {
    seed = s;
    Random::Seed(s);
}

void ScenarioApp::Frame() {
    engine->Frame(kFrame);
    engine->Draw();
    if (clockBase) {
        ++clockFrames;
        // The division is in whole numbers, so the clock moves in full seconds: 119 frames add 1 s
        // and 120 add 2 s.
        DateTime::SetClock(DateTime::FromSeconds(clockBase->ToSeconds() + clockFrames / 60));
    }
}

}  // namespace engine
