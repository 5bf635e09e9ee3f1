/*
 * Drives the frame loop: OneFrame advances the clocks, starts and steps the live scene, hands the
 * frame's pointer events to the subsystems, and ends with destructions, a pending scene load and
 * the preferences flush. A change asked for through LoadScene waits for that end, so the scene is
 * not cleared while the phases walk it. Engines nest: a new one becomes current and its destructor
 * restores the one before, so they must be destroyed in reverse order.
 */
#include "engine/platform/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
Engine* current = nullptr;
}

Engine::Engine() : live(std::make_unique<Scene>(true)), store(std::make_unique<Scene>(false)) {
    previous = current;
    current = this;
    Time::Reset();
    Input::Reset();
}

Engine::~Engine() {
    UnloadScene();
    store->Clear();
    subsystems.clear();
    current = previous;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

// Timed sequences are dropped first, and subsystems are told while the scene's objects still
// exist; clearing comes after.
void Engine::UnloadScene() {
    scheduler.Clear();
    for (auto& s : subsystems) s->SceneUnloading();
    live->Clear();
    store->Clear();
}

void Engine::LoadNow(int index) {
    if (index < 0 || index >= int(scenes.size())) throw std::out_of_range("no scene with index " + std::to_string(index));
    UnloadScene();
    current = this;
    currentIndex = index;
    live->BeginLoad();
    scenes[index](*this);
    live->AwakeLoaded();
    live->RunPendingStarts();
}

void Engine::RunFixedSteps() {
    const float step = Time::fixedDeltaTime;
    if (Time::timeScale <= 0.f || step <= 0.f) return;
    // Time that fills no whole step carries over: with a step of 0.02, a frame of 0.05 runs two
    // steps and leaves 0.01 owed.
    fixedOwed += double(Time::deltaTime);
    // A long stall does not turn into an avalanche of steps.
    const double maxOwed = step * 8.0;
    if (fixedOwed > maxOwed) fixedOwed = maxOwed;
    // The tiny margin lets a step run when rounding leaves the debt a hair short of it.
    while (fixedOwed + 1e-9 >= step) {
        fixedOwed -= step;
        // Code run inside a step reads the step's length as deltaTime; the frame's own value is
        // put back afterwards.
        float frameDelta = Time::deltaTime;
        Time::deltaTime = step;
        Time::inFixedStep = true;
        Time::fixedTime += step;
        live->FixedUpdateAll();
        for (auto& s : subsystems) s->FixedStep(step);
        if (onFixedStep) onFixedStep();
        Time::inFixedStep = false;
        Time::deltaTime = frameDelta;
    }
}

void Engine::Frame(double realDelta) {
    // With drawnFramesPerFrame at 4, three calls return here and the fourth runs.
    if (++drawnSinceFrame < Time::drawnFramesPerFrame) return;
    drawnSinceFrame = 0;
    for (int i = 0; i < std::max(1, Time::framesPerFrame); ++i) OneFrame(realDelta);
}

void Engine::OneFrame(double realDelta) {
    Time::frameCount += 1;
    Time::realtimeSinceStartup += realDelta;
    Time::unscaledDeltaTime = float(realDelta);
    Time::unscaledTime += realDelta;
    Time::deltaTime = float(realDelta) * std::max(0.f, Time::timeScale);
    Time::time += Time::deltaTime;

    live->RunPendingStarts();                                   // 1. start steps due
    RunFixedSteps();                                            // 2. physics steps
    auto pointer = Input::TakeEvents();                         // 3. pointer events
    for (auto& s : subsystems) s->PointerPhase(pointer);
    live->UpdateAll();                                          // 4. per-frame updates
    scheduler.ResumeDue();                                      // 5. timed sequences
    for (auto& s : subsystems) s->LateUpdate();
    live->EndOfFrame();                                         // 6. destructions
    Input::EndFrame();
    if (pendingLoad >= 0) {
        int index = pendingLoad;
        // Reset before loading, so a LoadScene call made by the new scene's start steps survives
        // until the next frame's end.
        pendingLoad = -1;
        LoadNow(index);
    }
    Prefs::Flush();  // what the frame changed reaches the disk in one write
}

void Engine::Draw() {
    if (headless) return;
    for (auto& s : subsystems) s->Draw();                       // 7. drawing
    for (auto& s : subsystems) s->DrawFinished();
}

}  // namespace engine
