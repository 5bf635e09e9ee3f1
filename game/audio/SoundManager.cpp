/*
 * Plays the sound effects and flips two switches kept in Prefs under "Sound" and "Music". The
 * effects switch is read from Prefs at each request, so a change takes effect with the next sound.
 * Effects mostly pass through SetAndPlay or ShotFrom, which ignore an unset source. The music
 * source belongs to UIManager, so its volume is changed only while that manager and its source
 * exist.
 */
#include "game/audio/SoundManager.h"

#include "engine/platform/Prefs.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Prefs;

namespace {

constexpr float kRunMusicVolume = 0.1f;  // the music steps back while the train runs
constexpr float kTrainCrashVolume = 0.1f;
constexpr float kConstructCrashVolume = 0.5f;

bool SwitchOff(const char* key) { return Prefs::GetInt(key) == 1; }

}  // namespace

// The last manager to wake takes the slot.
void SoundManager::Awake() { soundManager = this; }

// The stored value is also the picture's index: 0 on, 1 off.
void SoundManager::Sound() {
    const bool turnOff = Prefs::GetInt("Sound") == 0;
    ShowSwitch(sound_img, turnOff);
    Prefs::SetInt("Sound", turnOff ? 1 : 0);
}

void SoundManager::Music() {
    const bool turnOff = Prefs::GetInt("Music") == 0;
    ShowSwitch(music_img, turnOff);
    // Music switched on in mid-run must come back at the quiet level: off gives 0, on during a run
    // 0.1, on otherwise 1.
    const bool running = UIManager::uIManager && UIManager::uIManager->game_time;
    SetMusicVolume(turnOff ? 0.f : running ? kRunMusicVolume : 1.f);
    Prefs::SetInt("Music", turnOff ? 1 : 0);
}

void SoundManager::SoundCheck() { ShowSwitch(sound_img, SwitchOff("Sound")); }

// Goes to full volume without looking at game_time, so a call during a run would lift the music
// from 0.1 to 1.
void SoundManager::MusicCheck() {
    const bool off = SwitchOff("Music");
    ShowSwitch(music_img, off);
    SetMusicVolume(off ? 0.f : 1.f);
}

void SoundManager::ClickBtn() {
    if (!EffectsOff()) SetAndPlay(clickbtn_source, click);
}

// Shares a_source with WinGame and LoseGame: each replaces the clip before it, and BackBtn repeats
// whichever came last.
void SoundManager::Tap_Build() {
    if (!EffectsOff()) SetAndPlay(a_source, tap_build);
}

void SoundManager::WinGame() {
    if (!EffectsOff()) SetAndPlay(a_source, win_game);
}

void SoundManager::LoseGame() {
    if (!EffectsOff()) SetAndPlay(a_source, lose_game);
}

// Replays whatever clip the general source was last given.
void SoundManager::BackBtn() {
    if (!EffectsOff() && a_source) a_source->Play();
}

void SoundManager::TrainTuTu() {
    if (!EffectsOff() && train_source) train_source->PlayOneShot(train_tutu);
}

void SoundManager::TrainMove(bool stop) {
    if (EffectsOff()) return;
    if (!stop)
        SetAndPlay(train_move, train_move_clip);
    else if (train_move)
        train_move->Stop();
}

// Plays once until crash_go is cleared. The flag is set only past the switch check, so a collapse
// with effects off does not use up the one play.
void SoundManager::BridgeCrash() {
    if (EffectsOff() || crash_go) return;
    SetAndPlay(bar_parent_source, bridge_crash_clip);
    crash_go = true;
}

void SoundManager::TrainCrash(Source a_source_) {
    if (!EffectsOff()) ShotFrom(a_source_, train_crash_clip, kTrainCrashVolume);
}

void SoundManager::ScripBridga(Source a_source_) {
    if (EffectsOff() || scrip_go || !a_source_) return;
    // TreskBridga leaves loop on for the source it is given, so it is cleared here in case the
    // same source is passed.
    a_source_->loop = false;
    SetAndPlay(a_source_, scrip_clip);
    scrip_go = true;
}

void SoundManager::ConstructCrash(Source a_source_) {
    if (!EffectsOff()) ShotFrom(a_source_, bridge_water_clip, kConstructCrashVolume);
}

void SoundManager::TreskBridga(Source a_source_) {
    if (EffectsOff() || !a_source_) return;
    a_source_->loop = true;
    SetAndPlay(a_source_, tresk_clip);
}

bool SoundManager::EffectsOff() { return SwitchOff("Sound"); }

void SoundManager::SetAndPlay(const Source& source, const Clip& clip) {
    if (!source) return;
    source->clip = clip;
    source->Play();
}

// The passed source keeps the clip, the volume and the loop flag off afterwards.
void SoundManager::ShotFrom(const Source& source, const Clip& clip, float volume) {
    if (!source) return;
    source->loop = false;
    source->SetVolume(volume);
    source->clip = clip;
    source->PlayOneShot(clip);
}

void SoundManager::ShowSwitch(const std::vector<engine::Ref<engine::Image>>& images, bool off) const {
    const size_t index = off ? 1 : 0;
    // Both switches draw from sound_sp. With a single sprite, index 1 is out of range and the
    // pictures stay as they were.
    if (index >= sound_sp.size()) return;
    for (const auto& img : images)
        if (img) img->sprite = sound_sp[index];
}

void SoundManager::SetMusicVolume(float v) {
    if (UIManager::uIManager && UIManager::uIManager->music) UIManager::uIManager->music->SetVolume(v);
}

}  // namespace game
