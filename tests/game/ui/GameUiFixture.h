#pragma once
// A live engine with the recording sound backend and the scripted advertising provider,
// an in-memory preferences store, and helpers that build small scenes in code the way
// scene data would: everything made inside Load gets its creation and start steps in
// load order.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/Advertising.h"
#include "engine/ads/TestAdProvider.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneTypes.h"
#include "engine/time/Time.h"
#include "engine/ui/AnimatorTypes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "game/ads/AdsTypes.h"
#include "game/audio/SoundTypes.h"
#include "game/ui/InterfaceTypes.h"

namespace gametest {

class GameUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterSceneTypes();
        engine::RegisterRenderTypes();
        engine::RegisterUiTypes();
        engine::RegisterAnimatorTypes();
        engine::RegisterAudioTypes();
        game::RegisterInterfaceTypes();
        game::RegisterSoundTypes();
        game::RegisterAdsTypes();
        engine::Prefs::DeleteAll();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::DateTime::ResetClock();
        e.Add<engine::AudioSystem>();
        auto provider = std::make_unique<engine::TestAdProvider>();
        adProvider = provider.get();
        e.Add<engine::Advertising>(std::move(provider));
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        engine::DateTime::ResetClock();
        engine::Log::SetEcho(true);
    }

    // Builds the scene with build, then runs the creation and start steps.
    void Load(std::function<void()> build) {
        e.SetScenes({[build](engine::Engine&) { build(); }});
        e.LoadNow(0);
    }

    engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr) {
        return e.scene().CreateObject(name, parent ? parent->transform() : nullptr);
    }
    template <class T>
    T* Add(const std::string& name, engine::GameObject* parent = nullptr) {
        return Object(name, parent)->AddComponent<T>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(1.0 / 60.0);
    }
    // Whole frames of real time: 60 a second.
    void Seconds(double s) { Frames(int(std::lround(s * 60))); }

    static engine::NullAudioBackend& AudioRecord() { return *engine::NullAudioBackend::Current(); }

    engine::Engine e;
    engine::TestAdProvider* adProvider = nullptr;
};

}  // namespace gametest
