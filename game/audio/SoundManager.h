#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// Plays every sound effect of the game and owns the effects and music switches. Each
// effect asks the effects switch at the moment it is requested.
class SoundManager : public engine::Component {
public:
    using Source = engine::Ref<engine::AudioSource>;
    using Clip = std::shared_ptr<engine::AudioClip>;

    static inline engine::Ref<SoundManager> soundManager;

    std::vector<engine::Ref<engine::Image>> sound_img;
    std::vector<engine::Ref<engine::Image>> music_img;
    std::vector<std::shared_ptr<engine::Sprite>> sound_sp;  // [0] on, [1] off
    Source a_source;
    Source clickbtn_source;
    Source train_source;
    Source train_move;
    Source bar_parent_source;
    Clip click;
    Clip train_tutu;
    Clip train_move_clip;
    Clip train_crash_clip;
    Clip bridge_crash_clip;
    Clip scrip_clip;
    Clip tresk_clip;
    Clip bridge_water_clip;
    Clip win_game;
    Clip lose_game;
    Clip tap_build;
    bool scrip_go = false;  // the creak has played in this scene
    bool crash_go = false;  // the collapse has played in this scene

    void Awake() override;

    void Sound();
    void Music();
    void SoundCheck();
    void MusicCheck();
    void ClickBtn();
    void Tap_Build();
    void WinGame();
    void LoseGame();
    void BackBtn();
    void TrainTuTu();
    void TrainMove(bool stop);
    void BridgeCrash();
    void TrainCrash(Source a_source_);
    void ScripBridga(Source a_source_);
    void ConstructCrash(Source a_source_);
    void TreskBridga(Source a_source_);

private:
    static bool EffectsOff();
    static void SetAndPlay(const Source& source, const Clip& clip);
    static void ShotFrom(const Source& source, const Clip& clip, float volume);
    void ShowSwitch(const std::vector<engine::Ref<engine::Image>>& images, bool off) const;
    static void SetMusicVolume(float v);
};

}  // namespace game
