#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Gradient.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class BarCreator;

// The screens of the one scene: the main menu, build mode, the level list and the shop,
// the level timer, the toolbar and budget display, notifications and the level captions.
class UIManager : public engine::Component {
public:
    static inline engine::Ref<UIManager> uIManager;

    int timer_sec = 0;
    int timer_min = 0;
    int delta = 0;  // added to timer_sec each real second: 1 counts, 0 stops
    std::vector<engine::Ref<engine::Button>> BarButtons;
    engine::Ref<BarCreator> barCreator;
    engine::Ref<engine::Slider> BudgetSlider;
    engine::Ref<engine::Text> BudgetText;
    engine::Ref<engine::Text> Cur_level;
    engine::Ref<engine::Text> Cur_Level_menu;
    engine::Ref<engine::Text> Cur_Level_game;
    engine::Ref<engine::Text> Star_Count;
    engine::Ref<engine::Text> Gems_Count;
    engine::Gradient myGradient;
    std::string level_txt;  // the word for "level" in the current language
    engine::Ref<engine::GameObject> Points_Parent;
    std::vector<engine::Ref<engine::SpriteRenderer>> points;
    engine::Ref<engine::GameObject> Bar_Parent;
    std::vector<engine::Ref<engine::SpriteRenderer>> bars;
    engine::Ref<engine::Animator> Transition;
    engine::Ref<engine::DirectionalLight> Dir_Light;
    engine::Ref<engine::GameObject> Game_cam5;
    engine::Ref<engine::GameObject> Game_cam6;
    engine::Ref<engine::GameObject> Game_cam6_5;
    engine::Ref<engine::GameObject> Game_cam7;
    engine::Ref<engine::GameObject> CamPosBuild_Pos;
    engine::Ref<engine::GameObject> CamPosMenuBack_Pos;
    engine::Ref<engine::GameObject> Build_cam;
    engine::Ref<engine::GameObject> Grid;
    engine::Ref<engine::GameObject> dop_cyl1;
    engine::Ref<engine::GameObject> dop_cyl2;
    engine::Ref<engine::GameObject> StartPan;
    engine::Ref<engine::GameObject> LossPan;
    engine::Ref<engine::GameObject> WinPan;
    engine::Ref<engine::GameObject> Notification_pr;  // its first child carries the text
    engine::Ref<engine::GameObject> Note_Parent;
    engine::Ref<engine::GameObject> Level_Pan;
    engine::Ref<engine::GameObject> Game_Pan;
    engine::Ref<engine::GameObject> Pause_Pan;
    engine::Ref<engine::GameObject> Game_Panel_Main;
    engine::Ref<engine::GameObject> MainMenuBack_Pan;
    engine::Ref<engine::GameObject> Shop_panel;
    engine::Ref<engine::GameObject> Game_UI;
    engine::Ref<engine::GameObject> Money_UI;
    engine::Ref<engine::GameObject> Fog;
    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::ScrollRect> ScrollRect;
    bool game_time = false;  // a train run is under way

    void Start() override;
    // The run's camera glide, step by step with the physics.
    void FixedUpdate() override;

    void PlayScene();
    void Play();
    void PauseBtn();
    void Restart();
    void OpenLevelList();
    void CloseLevelList();
    void OpenShop(bool _open_shop);
    void ScrollToBottom();
    void translate_level();
    void ChangeBar(int myBarType);
    void ShowSelectedKind();
    void UpdateBudgetUI(float CurrentBudget, float LevelBudget);
    void Notification(const std::string& txt);

private:
    friend struct InterfaceTypes;
    void OpenMainMenu();
    void EnterBuildView();
    void ShowBuildPanels();
    void ChangeBar_Help(int barbtn);
    engine::Sequence Timer();
    engine::Sequence ScrollPause();
    engine::Sequence ShowNotification(std::string text);
    engine::Sequence TrainTu_Tu();
    engine::Sequence camera_go();
    void ReleaseTrain() const;
    void ChooseRunView();
    void HideBuildMarks();
    void Glide();

    // The run view's camera glide and pause.
    engine::Vec3 Game_cam_pos;
    engine::Quat Game_cam_rot{0, 0, 0, 0};  // no glide target yet
    float cur_cam_size = 0;
    bool cam_go = false;
    bool _pause = false;
    bool build_time = false;
    int selectedKind = 0;  // the toolbar button last chosen
};

}  // namespace game
