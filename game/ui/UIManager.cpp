#include "game/ui/UIManager.h"

#include <cmath>

#include "engine/platform/Engine.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/construction/BarCreator.h"
#include "game/levels/LevelManager.h"
#include "game/ui/Education.h"
#include "game/ui/GameSettings.h"
#include "game/ui/LocalisedTexts.h"

namespace game {

using engine::GameObject;
using engine::Prefs;

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGreen{0, 1, 0, 1};

void SetActive(const engine::Ref<GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Puts the camera object at a pose marker's world placement.
void PlaceAt(const engine::Ref<GameObject>& cam, const engine::Ref<GameObject>& marker) {
    if (!cam || !marker) return;
    cam->transform()->SetPositionAndRotation(marker->transform()->position(), marker->transform()->rotation());
}

void SetImageColor(GameObject* obj, engine::Color c) {
    if (!obj) return;
    if (auto* img = obj->GetComponent<engine::Image>()) img->color = c;
}

}  // namespace

void UIManager::Start() {
    uIManager = this;
    if (music) music->SetVolume(1);
    OpenMainMenu();
    if (!BarButtons.empty() && BarButtons[0]) BarButtons[0]->InvokeOnClick();
    translate_level();
}

void UIManager::OpenMainMenu() {
    SetActive(Fog, false);
    if (Dir_Light) Dir_Light->shadowStrength = 1;
    SetActive(Game_Panel_Main, false);
    SetActive(MainMenuBack_Pan, true);
    SetActive(Game_UI, false);
    SetActive(Money_UI, true);
    PlaceAt(Build_cam, CamPosMenuBack_Pos);
    SetActive(Game_Pan, false);
}

void UIManager::PlayScene() {
    if (Transition) Transition->Play("Transition");
    if (Prefs::GetInt("Educated") != 1 && Education::education) Education::education->EducationStart();
    delta = 1;
    StartSequence(Timer());
    if (Dir_Light) Dir_Light->shadowStrength = 0;
    build_time = true;
    EnterBuildView();
    engine::Time::timeScale = 0;
    ShowBuildPanels();
}

// The camera takes the current level's size and the build pose.
void UIManager::EnterBuildView() {
    if (LevelManager* lm = LevelManager::levelManager.Get()) {
        const int index = lm->Cur_Level;
        if (index >= 0 && size_t(index) < lm->levellist.size()) {
            const float size = lm->levellist[size_t(index)].cam_size;
            if (lm->m_cam) lm->m_cam->orthographicSize = size;
            lm->Cur_cam_size = size;
        }
    }
    PlaceAt(Build_cam, CamPosBuild_Pos);
}

void UIManager::ShowBuildPanels() {
    SetActive(Game_Panel_Main, true);
    SetActive(MainMenuBack_Pan, false);
    SetActive(StartPan, false);
    SetActive(Game_Pan, true);
}

// Counts on real time, so building with time stopped is timed too. At 59 the seconds roll
// over even while the timer stands still.
engine::Sequence UIManager::Timer() {
    for (;;) {
        if (timer_sec == 59) {
            timer_sec = -1;
            ++timer_min;
        }
        timer_sec += delta;
        co_await engine::WaitRealSeconds{1};
    }
}

void UIManager::Restart() { engine::Engine::Current().LoadScene(0); }

void UIManager::LikeBtn() {
    engine::SystemInfo::OpenURL("market://details?id=" + GameSettings::Text("store", "id"));
}

void UIManager::OpenLevelList() {
    SetActive(Level_Pan, true);
    SetActive(StartPan, false);
}

void UIManager::CloseLevelList() {
    SetActive(Level_Pan, false);
    SetActive(StartPan, true);
}

void UIManager::OpenShop(bool _open_shop) { SetActive(Shop_panel, _open_shop); }

void UIManager::ScrollToBottom() {
    if (!ScrollRect) return;
    ScrollRect->SetVerticalNormalizedPosition(1);
    StartSequence(ScrollPause());
}

// A moment without drag or glide, so the jump to the top is not undone at once.
engine::Sequence UIManager::ScrollPause() {
    engine::Ref<engine::ScrollRect> view = ScrollRect;
    view->SetEnabled(false);
    co_await engine::WaitSeconds{0.1f};
    if (view) view->SetEnabled(true);
}

void UIManager::translate_level() {
    level_txt = LocalisedTexts::For(Prefs::GetString("Language")).Text("level");
    for (auto* caption : {&Cur_level, &Cur_Level_menu, &Cur_Level_game})
        if (*caption) (*caption)->text = level_txt + " " + std::to_string(Prefs::GetInt("CurLevel"));
}

void UIManager::ChangeBar(int myBarType) { ChangeBar_Help(myBarType); }

void UIManager::ChangeBar_Help(int barbtn) {
    if (barbtn < 0 || size_t(barbtn) >= BarButtons.size()) return;
    for (const auto& btn : BarButtons)
        if (btn && btn->enabled()) SetImageColor(btn->gameObject(), kWhite);
    if (BarButtons[size_t(barbtn)]) SetImageColor(BarButtons[size_t(barbtn)]->gameObject(), kGreen);
    if (barCreator && size_t(barbtn) < barCreator->Bars.size())
        barCreator->BarToInstantiate = barCreator->Bars[size_t(barbtn)];
}

void UIManager::UpdateBudgetUI(float CurrentBudget, float LevelBudget) {
    if (BudgetText) BudgetText->text = std::to_string(static_cast<long long>(std::floor(CurrentBudget))) + "$";
    if (!BudgetSlider) return;
    BudgetSlider->SetValue(CurrentBudget / LevelBudget);
    if (BudgetSlider->fillRect)
        SetImageColor(BudgetSlider->fillRect->gameObject(), myGradient.Evaluate(BudgetSlider->value()));
}

void UIManager::Notification(const std::string& txt) { StartSequence(ShowNotification(txt)); }

engine::Sequence UIManager::ShowNotification(std::string text) {
    if (!Notification_pr || !Note_Parent) co_return;
    engine::Transform* holder = Note_Parent->transform();
    engine::Ref<GameObject> note = gameObject()->scene()->Instantiate(*Notification_pr, holder->position(),
                                                                     engine::Quat::Identity(), holder);
    if (engine::Transform* first = note->transform()->GetChild(0))
        if (auto* label = first->gameObject()->GetComponent<engine::Text>()) label->text = text;
    co_await engine::WaitRealSeconds{2};
    if (note) note->scene()->Destroy(note.Get());
}

}  // namespace game
