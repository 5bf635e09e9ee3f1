/*
 * Gives scenarios something to drive by name: steps and operations that reach the log, the
 * preferences, scene loading, waiting, random numbers and device information, and leave a trace in
 * the log or in a field. Awake puts the newest instance into the static slot, and Start reads back
 * the score that Save stored. Spawn and Remove work together through the static Cells.
 */
#include "tests/engine/script/host/HostManager.h"

#include "engine/platform/DateTime.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/Scene.h"

namespace host {

void HostManager::Awake() {
    hostManager = this;
    ++launches;
    engine::Log::Line("host awake " + std::to_string(launches));
}

void HostManager::Start() {
    score = engine::Prefs::GetInt("Score");
    engine::Log::Line("host started with " + std::to_string(score));
}

void HostManager::Say(std::string text) { engine::Log::Line(text); }

void HostManager::Save() { engine::Prefs::SetInt("Score", score); }

void HostManager::Reload() { engine::Engine::Current().LoadScene(0); }

void HostManager::Countdown(float seconds) { StartSequence(Wait(seconds, false)); }

void HostManager::RealCountdown(float seconds) { StartSequence(Wait(seconds, true)); }

engine::Sequence HostManager::Wait(float seconds, bool real) {
    engine::Log::Line(real ? "real countdown begun" : "scaled countdown begun");
    if (real) co_await engine::WaitRealSeconds{seconds};
    else co_await engine::WaitSeconds{seconds};
    engine::Log::Line(real ? "real countdown over" : "scaled countdown over");
}

void HostManager::Spawn(float x, float y) {
    if (!crate) return;
    auto* copy = gameObject()->scene()->Instantiate(*crate, engine::Vec3{x, y, 0}, engine::Quat::Identity());
    // The place is the key, so Remove finds the copy only when given the same x and y.
    Cells[engine::Vec2{x, y}] = copy;
}

void HostManager::Remove(float x, float y) {
    auto it = Cells.find(engine::Vec2{x, y});
    if (it == Cells.end()) return;
    // The object is reached through the iterator, which erase makes invalid, so Destroy has to
    // come first.
    gameObject()->scene()->Destroy(it->second.Get());
    Cells.erase(it);
}

void HostManager::ReadDevice() {
    title = engine::SystemInfo::Language() + " " + engine::DateTime::Now().ToString();
}

void HostManager::Roll() { score = engine::Random::Range(0, 1000); }

}  // namespace host
