/*
 * Tests audio sources against the null backend, which records each call it receives. The fixture
 * adds the audio system, loads an empty scene and clears the calls made up to then. Tests play,
 * stop or change sources and compare the record: object name, operation, clip name, volume and
 * loop flag. Whether a source still plays depends on the time that has passed, so tests run a
 * counted number of frames before asking.
 */
#include <gtest/gtest.h>

#include "SoundFiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/Engine.h"
#include "engine/scene/SceneTypes.h"
#include "engine/time/Time.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::Value;
using Call = engine::NullAudioBackend::Call;
using Calls = std::vector<Call>;

namespace {

// Makes a clip with no file behind it: the name identifies it in the recorded calls and the length
// decides when it ends.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = seconds;
    return c;
}

class NullAudio : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterSceneTypes();
        engine::RegisterAudioTypes();
        e.Add<engine::AudioSystem>();
        e.SetScenes({[](engine::Engine&) {}});
        e.LoadNow(0);
        // Looked up only after the audio system has been added. If no null backend is in use, the
        // assertion below ends the setup and the test body does not run.
        record = engine::NullAudioBackend::Current();
        ASSERT_TRUE(record);
        record->ClearCalls();
    }
    // The component belongs to its object in the scene, so the pointer is good only until that
    // object is destroyed or the scene is loaded again.
    AudioSource* Source(const std::string& name, std::shared_ptr<AudioClip> clip = nullptr, bool loop = false) {
        auto* s = e.scene().CreateObject(name)->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        s->loop = loop;
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(1.0 / 60.0);
    }
    engine::Engine e;
    engine::NullAudioBackend* record = nullptr;
};

TEST_F(NullAudio, OneShotSoundsOverTheSourceWhileSetAndPlayReplacesItsClip) {
    auto theme = Clip("theme", 2.f);
    AudioSource* music = Source("Music", theme, true);
    AudioSource* fx = Source("Fx", Clip("tap", 0.1f));
    music->Play();
    music->PlayOneShot(Clip("whistle", 0.5f));
    fx->Play();
    fx->clip = Clip("win", 0.1f);
    fx->Play();
    // An entry holds the clip as it was at the call, so the later change from tap to win leaves
    // the first Fx entry alone. A one-shot is recorded with the loop flag of its source.
    EXPECT_EQ(record->Calls(), (Calls{{"Music", "Play", "theme", 1.f, true},
                                      {"Music", "PlayOneShot", "whistle", 1.f, true},
                                      {"Fx", "Play", "tap", 1.f, false},
                                      {"Fx", "Play", "win", 1.f, false}}));
    EXPECT_EQ(music->clip, theme);

    Frames(180);  // well past the whistle and the music's own length
    // 180 frames are 3 seconds, against 2 for the theme, which goes on because it loops; the 0.1
    // second clip is long over.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(fx->isPlaying());
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(NullAudio, OneShotCountsAsPlayingAndStopSilencesIt) {
    AudioSource* idle = Source("Train");
    idle->PlayOneShot(Clip("whistle", 0.5f));
    EXPECT_TRUE(idle->isPlaying());
    EXPECT_EQ(idle->clip, nullptr);
    // 30 frames are 0.5 seconds, just the length of the whistle, so it has to be over by the last
    // of them.
    Frames(30);
    EXPECT_FALSE(idle->isPlaying());

    idle->PlayOneShot(Clip("whistle", 0.5f));
    idle->Stop();
    EXPECT_FALSE(idle->isPlaying());
}

TEST_F(NullAudio, PlayingLastsTheClipLengthInRealTimeWhileTimeStandsStill) {
    // With scaled time at a standstill, only real time can end a clip. Half a second is 30 frames:
    // the tap still plays after 29 and has ended one frame later.
    engine::Time::timeScale = 0.f;
    AudioSource* tap = Source("Tap", Clip("tap", 0.5f));
    AudioSource* loop = Source("Loop", Clip("hum", 0.5f), true);
    tap->Play();
    loop->Play();
    Frames(29);
    EXPECT_TRUE(tap->isPlaying());
    Frames(1);
    EXPECT_FALSE(tap->isPlaying());
    Frames(600);
    EXPECT_TRUE(loop->isPlaying());

    tap->Play();  // a restart plays the whole clip again
    Frames(29);
    EXPECT_TRUE(tap->isPlaying());
}

TEST_F(NullAudio, SeveralSourcesPlayAndStopIndependently) {
    AudioSource* a = Source("A", Clip("short", 0.25f));
    AudioSource* b = Source("B", Clip("long", 1.f));
    AudioSource* c = Source("C", Clip("hum", 0.1f), true);
    for (AudioSource* s : {a, b, c}) s->Play();
    // 15 frames are 0.25 seconds: the short clip ends, the long one has 0.75 left, and the loop
    // has already gone round twice.
    Frames(15);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    EXPECT_TRUE(c->isPlaying());
    b->Stop();
    EXPECT_FALSE(b->isPlaying());
    EXPECT_TRUE(c->isPlaying());
}

TEST_F(NullAudio, VolumeIsClampedAndReachesTheBackend) {
    AudioSource* s = Source("S", Clip("tap", 1.f));
    // Pairs of the volume set and the volume expected. A value outside 0 to 1 moves to the nearer
    // end, and the backend is told the clamped value, not the one asked for.
    for (auto [set, expected] : {std::pair{-0.5f, 0.f}, {0.25f, 0.25f}, {1.5f, 1.f}}) {
        s->SetVolume(set);
        EXPECT_EQ(s->volume(), expected);
        EXPECT_EQ(record->Calls().back(), (Call{"S", "SetVolume", "tap", expected, false}));
    }
    // Writing the field by name has to pass through the same clamp, so 3 becomes 1.
    const auto* volume = engine::TypeRegistry::Get().FindComponent("AudioSource")->FindField("volume");
    ASSERT_TRUE(volume->Set(s, Value(3.0)));
    EXPECT_EQ(s->volume(), 1.f);

    s->SetVolume(0.5f);
    s->PlayOneShot(Clip("crash", 1.f), 0.5f);
    // The scale of a one-shot multiplies the volume of the source: 0.5 times 0.5 gives 0.25, which
    // a float holds exactly.
    EXPECT_EQ(record->Calls().back(), (Call{"S", "PlayOneShot", "crash", 0.25f, false}));
}

TEST_F(NullAudio, SilentSourcesSendNothing) {
    AudioSource* empty = Source("Empty");
    AudioSource* off = Source("Off", Clip("tap", 1.f));
    off->SetEnabled(false);
    empty->Play();
    off->Play();
    off->PlayOneShot(Clip("tap", 1.f));
    // A source without a clip and a disabled one drop the request before it reaches the backend.
    EXPECT_TRUE(record->Calls().empty());
    EXPECT_FALSE(empty->isPlaying());
    EXPECT_FALSE(off->isPlaying());
}

TEST_F(NullAudio, DisablingOrUnloadingSilences) {
    AudioSource* hum = Source("Hum", Clip("hum", 1.f), true);
    hum->Play();
    // Nothing calls Stop here: deactivating the object has to reach its source, which then sends
    // the Stop itself.
    hum->gameObject()->SetActive(false);
    EXPECT_FALSE(hum->isPlaying());
    EXPECT_EQ(record->Calls().back().kind, "Stop");

    AudioSource* music = Source("Music", Clip("theme", 1.f), true);
    music->playOnAwake = true;
    // The flag was set after the component had been added, so the source is switched off and on to
    // give it a new enable that sees the flag.
    music->SetEnabled(false);
    music->SetEnabled(true);  // a source that plays on awake starts when enabled
    EXPECT_TRUE(music->isPlaying());
    record->ClearCalls();
    e.LoadNow(0);
    // Everything falls silent before the objects go, so no source needs its own Stop.
    EXPECT_EQ(record->Calls(), (Calls{{"", "StopAll", "", 0.f, false}}));
}

TEST_F(NullAudio, OperationsAndFieldsByName) {
    soundfiles::TempAssets assets("ops");
    assets.Sound("beep.wav", soundfiles::Wav(0.5));
    AudioSource* s = Source("S");
    const auto* info = engine::TypeRegistry::Get().FindComponent("AudioSource");
    // The clip field accepts the name of a sound and loads it, which is why the file is written
    // under the temporary asset root first.
    ASSERT_TRUE(info->FindField("clip")->Set(s, Value("beep")));
    ASSERT_TRUE(info->FindField("loop")->Set(s, Value(true)));
    // Operations are found by name and number of arguments, so the two forms of PlayOneShot are
    // separate entries.
    info->FindOp("Play", 0)->invoke(s, {});
    info->FindOp("PlayOneShot", 1)->invoke(s, {Value("beep")});
    info->FindOp("PlayOneShot", 2)->invoke(s, {Value("beep"), Value(0.5)});
    EXPECT_EQ(info->FindOp("isPlaying", 0)->invoke(s, {}).AsBool(), true);
    info->FindOp("Stop", 0)->invoke(s, {});
    EXPECT_EQ(info->FindOp("isPlaying", 0)->invoke(s, {}).AsBool(), false);
    // Without a scale the one-shot goes out at the full volume of the source. Asking isPlaying
    // leaves no entry.
    EXPECT_EQ(record->Calls(), (Calls{{"S", "Play", "beep", 1.f, true},
                                      {"S", "PlayOneShot", "beep", 1.f, true},
                                      {"S", "PlayOneShot", "beep", 0.5f, true},
                                      {"S", "Stop", "beep", 1.f, true}}));
}

}  // namespace
