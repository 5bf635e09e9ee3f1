/*
 * Gives SoundManager's public fields and methods names in the TypeRegistry. RegisterSoundTypes
 * opens one builder and passes it to two helpers, data first and then operations. The strings
 * repeat the C++ spelling exactly, so a renamed member needs its string considered as well.
 */
#include "game/audio/SoundTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/audio/SoundManager.h"

namespace game {

namespace {

// scrip_go and crash_go are running state, not set-up: each turns true when its sound is played
// and holds back the next one.
void SoundManagerFields(engine::TypeRegistry::Builder<SoundManager>& b) {
    // The static reference set by Awake belongs to no single object, so it is a Slot and not a
    // Field.
    b.Slot("soundManager", &SoundManager::soundManager)
        .Field("sound_img", &SoundManager::sound_img)
        .Field("music_img", &SoundManager::music_img)
        .Field("sound_sp", &SoundManager::sound_sp)
        .Field("a_source", &SoundManager::a_source)
        .Field("clickbtn_source", &SoundManager::clickbtn_source)
        .Field("train_source", &SoundManager::train_source)
        .Field("train_move", &SoundManager::train_move)
        .Field("bar_parent_source", &SoundManager::bar_parent_source)
        .Field("click", &SoundManager::click)
        .Field("train_tutu", &SoundManager::train_tutu)
        .Field("train_move_clip", &SoundManager::train_move_clip)
        .Field("train_crash_clip", &SoundManager::train_crash_clip)
        .Field("bridge_crash_clip", &SoundManager::bridge_crash_clip)
        .Field("scrip_clip", &SoundManager::scrip_clip)
        .Field("tresk_clip", &SoundManager::tresk_clip)
        .Field("bridge_water_clip", &SoundManager::bridge_water_clip)
        .Field("win_game", &SoundManager::win_game)
        .Field("lose_game", &SoundManager::lose_game)
        .Field("tap_build", &SoundManager::tap_build)
        .Field("scrip_go", &SoundManager::scrip_go)
        .Field("crash_go", &SoundManager::crash_go);
}

// Arguments differ between entries: TrainMove takes a bool whose true means stop, and TrainCrash,
// ScripBridga, ConstructCrash and TreskBridga take the audio source to play from. Private helpers
// such as EffectsOff cannot be added here, since a free function has no access to them.
void SoundManagerOps(engine::TypeRegistry::Builder<SoundManager>& b) {
    b.Op("Sound", &SoundManager::Sound)
        .Op("Music", &SoundManager::Music)
        .Op("SoundCheck", &SoundManager::SoundCheck)
        .Op("MusicCheck", &SoundManager::MusicCheck)
        .Op("ClickBtn", &SoundManager::ClickBtn)
        .Op("Tap_Build", &SoundManager::Tap_Build)
        .Op("WinGame", &SoundManager::WinGame)
        .Op("LoseGame", &SoundManager::LoseGame)
        .Op("BackBtn", &SoundManager::BackBtn)
        .Op("TrainTuTu", &SoundManager::TrainTuTu)
        .Op("TrainMove", &SoundManager::TrainMove)
        .Op("BridgeCrash", &SoundManager::BridgeCrash)
        .Op("TrainCrash", &SoundManager::TrainCrash)
        .Op("ScripBridga", &SoundManager::ScripBridga)
        .Op("ConstructCrash", &SoundManager::ConstructCrash)
        .Op("TreskBridga", &SoundManager::TreskBridga);
}

}  // namespace

void RegisterSoundTypes() {
    // The builder needs a name so that both helpers can extend the same entry by reference.
    auto b = engine::TypeRegistry::Get().Component<SoundManager>("SoundManager");
    SoundManagerFields(b);
    SoundManagerOps(b);
}

}  // namespace game
