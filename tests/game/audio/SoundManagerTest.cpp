/*
 * Checks which source plays which clip, at what volume and in what order, by comparing the calls
 * recorded by a silent audio backend. A table pairs each effect with its expected calls, and the
 * tests run it with effects on and off. The rest covers effects that play once per scene, and the
 * two switches, whose stored value 1 means off and whose pictures and music volume must follow it.
 * The effect methods read the store when called, so a test can change it between two calls on the
 * same scene.
 */
#include <functional>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/ui/GameUiFixture.h"

using engine::AudioSource;
using engine::Prefs;
using game::SoundManager;
using Call = engine::NullAudioBackend::Call;
using Calls = std::vector<Call>;

namespace {

// The clip has a name and a length but no sound data; the name is what the recorded calls are
// compared by.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = name;
    c->length = 0.5f;
    return c;
}

// LoadSounds fills the pointers below and must come first in a test; a later load points them at
// the new scene's objects.
class SoundManagerTest : public gametest::GameUiTest {
protected:
    // The sound manager with its five sources and every clip named as its field, two
    // effects-switch pictures and three music-switch pictures; a car and a road bar with
    // their own sources; the interface's music.
    void LoadSounds() {
        Load([this] {
            sm = Add<SoundManager>("Sounds");
            sm->a_source = Source("General");
            sm->clickbtn_source = Source("Clicks");
            sm->train_source = Source("Whistle");
            sm->train_move = Source("TrainMove");
            sm->bar_parent_source = Source("Bridge");
            sm->click = Clip("click");
            sm->train_tutu = Clip("train_tutu");
            sm->train_move_clip = Clip("train_move_clip");
            sm->train_crash_clip = Clip("train_crash_clip");
            sm->bridge_crash_clip = Clip("bridge_crash_clip");
            sm->scrip_clip = Clip("scrip_clip");
            sm->tresk_clip = Clip("tresk_clip");
            sm->bridge_water_clip = Clip("bridge_water_clip");
            sm->win_game = Clip("win_game");
            sm->lose_game = Clip("lose_game");
            sm->tap_build = Clip("tap_build");
            // The order matters: index 0 is the "on" picture and index 1 the "off" one, matching
            // the stored values 0 and 1.
            for (const char* name : {"on", "off"}) {
                sm->sound_sp.push_back(std::make_shared<engine::Sprite>());
                sm->sound_sp.back()->name = name;
            }
            // The pictures start without a sprite, so one that no method has touched is reported
            // as "none".
            for (int i = 0; i < 2; ++i) sm->sound_img.push_back(Add<engine::Image>("SoundSwitch"));
            for (int i = 0; i < 3; ++i) sm->music_img.push_back(Add<engine::Image>("MusicSwitch"));
            car = Source("Car");
            // Looping starts out true so that tests can tell an effect that clears it from a
            // silent one that leaves it alone.
            car->loop = true;
            road = Source("Road");
            ui = Add<game::UIManager>("UIManager");
            ui->music = Source("Music");
        });
        // Calls made while the scene loads are dropped, so the record starts empty for the test.
        AudioRecord().ClearCalls();
    }
    AudioSource* Source(const std::string& name) { return Add<AudioSource>(name); }
    static std::vector<std::string> Pictures(const std::vector<engine::Ref<engine::Image>>& images) {
        std::vector<std::string> out;
        for (const auto& img : images) out.push_back(img->sprite ? img->sprite->name : "none");
        return out;
    }

    SoundManager* sm = nullptr;
    AudioSource* car = nullptr;
    AudioSource* road = nullptr;
    game::UIManager* ui = nullptr;
};

// One row of the table: an effect, how to run it, and the exact calls it must cause. Each row is
// handed both outside sources and uses the one it needs, if any.
struct Effect {
    const char* name;
    std::function<void(SoundManager&, AudioSource* car, AudioSource* road)> run;
    Calls calls;
};

// An expected call lists the source, the operation, the clip, the volume and whether it loops.
// Order counts as well: TrainCrash must set the car's volume to 0.1 before its one-shot, so that
// the clip is recorded at 0.1, and ConstructCrash does the same with 0.5.
const Effect kEffects[] = {
    {"ClickBtn", [](SoundManager& s, auto, auto) { s.ClickBtn(); }, {{"Clicks", "Play", "click", 1, false}}},
    {"Tap_Build", [](SoundManager& s, auto, auto) { s.Tap_Build(); }, {{"General", "Play", "tap_build", 1, false}}},
    {"WinGame", [](SoundManager& s, auto, auto) { s.WinGame(); }, {{"General", "Play", "win_game", 1, false}}},
    {"LoseGame", [](SoundManager& s, auto, auto) { s.LoseGame(); }, {{"General", "Play", "lose_game", 1, false}}},
    {"TrainTuTu", [](SoundManager& s, auto, auto) { s.TrainTuTu(); },
     {{"Whistle", "PlayOneShot", "train_tutu", 1, false}}},
    {"TrainMove(false)", [](SoundManager& s, auto, auto) { s.TrainMove(false); },
     {{"TrainMove", "Play", "train_move_clip", 1, false}}},
    {"TrainMove(true)", [](SoundManager& s, auto, auto) { s.TrainMove(true); }, {{"TrainMove", "Stop", "", 1, false}}},
    {"BridgeCrash", [](SoundManager& s, auto, auto) { s.BridgeCrash(); },
     {{"Bridge", "Play", "bridge_crash_clip", 1, false}}},
    {"TrainCrash", [](SoundManager& s, AudioSource* car, auto) { s.TrainCrash(car); },
     {{"Car", "SetVolume", "", 0.1f, false}, {"Car", "PlayOneShot", "train_crash_clip", 0.1f, false}}},
    {"ScripBridga", [](SoundManager& s, auto, AudioSource* road) { s.ScripBridga(road); },
     {{"Road", "Play", "scrip_clip", 1, false}}},
    {"ConstructCrash", [](SoundManager& s, AudioSource* car, auto) { s.ConstructCrash(car); },
     {{"Car", "SetVolume", "", 0.5f, false}, {"Car", "PlayOneShot", "bridge_water_clip", 0.5f, false}}},
    {"TreskBridga", [](SoundManager& s, auto, AudioSource* road) { s.TreskBridga(road); },
     {{"Road", "Play", "tresk_clip", 1, true}}},
};

TEST_F(SoundManagerTest, RegistersWhenCreated) {
    LoadSounds();
    EXPECT_EQ(SoundManager::soundManager.Get(), sm);
}

TEST_F(SoundManagerTest, EveryEffectPlaysOnItsSourceWhileEffectsAreOn) {
    // With -1 the key is not written at all; the value 2 shows that nothing but 1 turns the
    // effects off.
    for (int stored : {-1, 0, 2}) {  // absent, on, and a value that is not 1
        for (const Effect& fx : kEffects) {
            Prefs::DeleteAll();
            if (stored >= 0) Prefs::SetInt("Sound", stored);
            // Loading anew for each effect clears both the record and the once-per-scene latches,
            // so no row depends on the one before.
            LoadSounds();
            fx.run(*sm, car, road);
            EXPECT_EQ(AudioRecord().Calls(), fx.calls) << fx.name << " with Sound " << stored;
        }
    }
}

TEST_F(SoundManagerTest, EveryEffectIsSilentWithEffectsOff) {
    Prefs::SetInt("Sound", 1);
    for (const Effect& fx : kEffects) {
        LoadSounds();
        fx.run(*sm, car, road);
        // The back button plays through the general source and must obey the same switch.
        sm->BackBtn();
        EXPECT_TRUE(AudioRecord().Calls().empty()) << fx.name;
    }
    EXPECT_TRUE(car->loop);  // not even the settings of a passed source change
}

TEST_F(SoundManagerTest, PassedSourcesKeepTheSettingsOfTheirEffect) {
    LoadSounds();
    // A volume unlike the effect's own, so the 0.1 read below must have been set by TrainCrash.
    car->SetVolume(0.9f);
    sm->TrainCrash(car);
    EXPECT_EQ(car->clip, sm->train_crash_clip);
    EXPECT_FALSE(car->loop);
    EXPECT_FLOAT_EQ(car->volume(), 0.1f);
    sm->TreskBridga(road);
    EXPECT_TRUE(road->loop);
    EXPECT_EQ(road->clip, sm->tresk_clip);
}

// Each effect first runs while muted, which must neither play nor set its latch. With effects on
// it then runs twice: the first run plays and sets the latch, the second is swallowed, so the
// record holds one call. Had the muted run set the latch, the record would be empty.
TEST_F(SoundManagerTest, CollapseAndCreakPlayOncePerSceneAndOnlyLatchWhenHeard) {
    const std::pair<const char*, std::function<void(SoundManager&, AudioSource*)>> latched[] = {
        {"BridgeCrash", [](SoundManager& s, AudioSource*) { s.BridgeCrash(); }},
        {"ScripBridga", [](SoundManager& s, AudioSource* road) { s.ScripBridga(road); }},
    };
    for (const auto& [name, run] : latched) {
        Prefs::SetInt("Sound", 1);
        LoadSounds();
        run(*sm, road);
        EXPECT_FALSE(sm->crash_go || sm->scrip_go) << name;
        Prefs::SetInt("Sound", 0);
        run(*sm, road);
        run(*sm, road);
        EXPECT_EQ(AudioRecord().Calls().size(), 1u) << name;

        e.LoadScene(0);  // the latches start over with the scene
        // The frame lets the requested load take place before the record is cleared. After it, sm
        // and road must be the new scene's objects, which the builder in LoadSounds assigns.
        Frames(1);
        AudioRecord().ClearCalls();
        run(*sm, road);
        EXPECT_EQ(AudioRecord().Calls().size(), 1u) << name;
    }
}

TEST_F(SoundManagerTest, BackReplaysTheLastGeneralClip) {
    LoadSounds();
    sm->WinGame();
    // BackBtn is given no clip; it plays what WinGame left on the general source, hence two equal
    // calls.
    sm->BackBtn();
    EXPECT_EQ(AudioRecord().Calls(),
              (Calls{{"General", "Play", "win_game", 1, false}, {"General", "Play", "win_game", 1, false}}));
}

TEST_F(SoundManagerTest, StoppingTheTrainSoundNeedsEffectsOnAndToleratesNoSource) {
    LoadSounds();
    sm->TrainMove(false);
    Prefs::SetInt("Sound", 1);
    // With effects off the request to stop is ignored too, so a train sound that has begun goes on
    // playing.
    sm->TrainMove(true);
    EXPECT_TRUE(sm->train_move->isPlaying());
    Prefs::SetInt("Sound", 0);
    // With effects on again, a stop without a source must pass quietly; the one recorded call is
    // the start at the top.
    sm->train_move = nullptr;
    sm->TrainMove(true);
    EXPECT_EQ(AudioRecord().Calls().size(), 1u);
}

TEST_F(SoundManagerTest, EffectsSwitchFlipsTheStoreAndEveryPictureButStopsNothing) {
    LoadSounds();
    sm->TrainMove(false);
    sm->SoundCheck();
    EXPECT_EQ(Pictures(sm->sound_img), (std::vector<std::string>{"on", "on"}));
    // The key is absent at first and counts as 0, so the first press stores 1 and the second
    // returns to 0. The music pictures stay at "none" because this switch does not touch them.
    sm->Sound();
    EXPECT_EQ(Prefs::GetInt("Sound"), 1);
    EXPECT_EQ(Pictures(sm->sound_img), (std::vector<std::string>{"off", "off"}));
    EXPECT_EQ(Pictures(sm->music_img), (std::vector<std::string>{"none", "none", "none"}));
    EXPECT_TRUE(sm->train_move->isPlaying());
    sm->Sound();
    EXPECT_EQ(Prefs::GetInt("Sound"), 0);
    EXPECT_EQ(Pictures(sm->sound_img), (std::vector<std::string>{"on", "on"}));
    EXPECT_EQ(AudioRecord().Calls().size(), 1u);  // only the train's start
}

TEST_F(SoundManagerTest, MusicSwitchSetsTheVolumeByWhetherATrainRuns) {
    struct Case {
        bool running;
        float onVolume;
    };
    // While a train runs the music comes back at 0.1 instead of full volume. In both cases the
    // first press stores 1 and mutes, and the second stores 0 and restores the volume for that
    // state.
    for (const Case c : {Case{false, 1.f}, Case{true, 0.1f}}) {
        Prefs::DeleteAll();
        LoadSounds();
        ui->game_time = c.running;
        sm->Music();
        EXPECT_EQ(Prefs::GetInt("Music"), 1);
        EXPECT_FLOAT_EQ(ui->music->volume(), 0.f);
        EXPECT_EQ(Pictures(sm->music_img), (std::vector<std::string>{"off", "off", "off"}));
        sm->Music();
        EXPECT_EQ(Prefs::GetInt("Music"), 0);
        EXPECT_FLOAT_EQ(ui->music->volume(), c.onVolume);
        EXPECT_EQ(Pictures(sm->music_img), (std::vector<std::string>{"on", "on", "on"}));
    }
}

TEST_F(SoundManagerTest, MusicCheckAppliesTheStoredSwitch) {
    // Each row gives the stored value, the volume and the picture; -1 leaves the key out, which
    // must act like 0.
    for (const auto& [stored, volume, picture] :
         {std::tuple{1, 0.f, "off"}, std::tuple{0, 1.f, "on"}, std::tuple{-1, 1.f, "on"}}) {
        Prefs::DeleteAll();
        if (stored >= 0) Prefs::SetInt("Music", stored);
        LoadSounds();
        // 0.3 is neither of the expected volumes, so a check that did nothing would fail.
        ui->music->SetVolume(0.3f);
        sm->MusicCheck();
        EXPECT_FLOAT_EQ(ui->music->volume(), volume);
        EXPECT_EQ(Pictures(sm->music_img), std::vector<std::string>(3, picture));
        EXPECT_EQ(Pictures(sm->sound_img), (std::vector<std::string>{"none", "none"}));
    }
}

}  // namespace
