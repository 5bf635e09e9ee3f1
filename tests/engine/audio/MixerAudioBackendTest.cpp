/*
 * Plays a generated sound through the mixer backend on SDL's dummy audio device, so no sound
 * hardware is needed. One engine goes through looping music, many one-shots at once, stopping a
 * single source and a scene reload.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "SoundFiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneTypes.h"

using engine::AudioSource;

namespace {

TEST(MixerAudioBackend, PlaysGeneratedWavsOnSeveralChannelsOfTheDummyDevice) {
    // Has to come before the backend opens the device, as SDL reads the variable then. The 1
    // replaces a value already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    soundfiles::TempAssets assets("mixer");
    assets.Sound("hum.wav", soundfiles::Wav(3.0, 22050));
    engine::RegisterSceneTypes();
    engine::RegisterAudioTypes();
    engine::Engine e;
    auto backend = engine::AudioSystem::ChooseBackend(false);
    // If another backend was chosen, the last log line is added to the failure message.
    ASSERT_TRUE(dynamic_cast<engine::MixerAudioBackend*>(backend.get()))
        << (engine::Log::Lines().empty() ? "" : engine::Log::Lines().back());
    e.Add<engine::AudioSystem>(std::move(backend));
    e.SetScenes({[](engine::Engine&) {}});
    e.LoadNow(0);
    auto hum = engine::AssetLoader<engine::AudioClip>::Load("hum");

    auto* music = e.scene().CreateObject("Music")->AddComponent<AudioSource>();
    music->clip = hum;
    music->loop = true;
    music->Play();
    music->SetVolume(0.3f);
    EXPECT_TRUE(music->isPlaying());

    // More one-shots than the channels opened at first.
    std::vector<AudioSource*> shots;
    for (int i = 0; i < 20; ++i) {
        shots.push_back(e.scene().CreateObject("Shot")->AddComponent<AudioSource>());
        shots.back()->PlayOneShot(hum, 0.5f);
    }
    // With the music, 21 sounds are active, and none may be lost for want of a channel.
    for (AudioSource* s : shots) EXPECT_TRUE(s->isPlaying());

    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(shots.front()->isPlaying());
    // The old sources go with their scene and must not be used again; the clip lives on through
    // its shared pointer.
    e.LoadNow(0);
    auto* after = e.scene().CreateObject("After")->AddComponent<AudioSource>();
    after->PlayOneShot(hum);
    EXPECT_TRUE(after->isPlaying());
}

}  // namespace
