#include "game/ui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Engine.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/SoundManager.h"
#include "game/construction/BarCreator.h"
#include "game/levels/LevelManager.h"
#include "game/run/TesterItem.h"
#include "game/ui/Education.h"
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

// The run view of each level camera size: its pose marker and its camera size. Sizes are
// compared exactly; the catalogue uses only these.
struct RunView {
    float levelSize;
    engine::Ref<GameObject> UIManager::*marker;
    float runSize;
};

const RunView kRunViews[] = {
    {3.f, &UIManager::Game_cam5, 4.f},       {4.f, &UIManager::Game_cam5, 4.5f},
    {5.f, &UIManager::Game_cam5, 5.f},       {5.5f, &UIManager::Game_cam5, 5.f},
    {6.f, &UIManager::Game_cam6, 5.5f},      {6.5f, &UIManager::Game_cam6_5, 6.f},
    {7.f, &UIManager::Game_cam7, 6.5f},
};

// Per physics step the camera covers this many times the step length of the way left.
constexpr float kGlideRate = 5.f;
constexpr float kGlideSeconds = 3.f;
constexpr float kRunMusicVolume = 0.1f;
// The bollards come forward in the run view.
constexpr float kBollardDepth = -0.541f;

SoundManager* Sounds() { return SoundManager::soundManager.Get(); }

void SetDepth(const engine::Ref<GameObject>& obj, float z) {
    if (!obj) return;
    const engine::Vec3 p = obj->transform()->position();
    obj->transform()->SetPosition({p.x, p.y, z});
}

// Rounded down, and held at the ends of the counter's range rather than wrapped.
long long WholeAmount(float amount) {
    const double whole = std::floor(double(amount));
    if (std::isnan(whole)) return 0;
    if (whole >= 0x1p63) return std::numeric_limits<long long>::max();
    if (whole < -0x1p63) return std::numeric_limits<long long>::min();
    return static_cast<long long>(whole);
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
        if (const Level* level = lm->Built()) {
            const float size = level->cam_size;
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

void UIManager::Play() {
    // A bar still being drawn would follow the pointer into the run.
    if (BarCreator* creator = BarCreator::barCreator.Get()) creator->CancelDrag();
    engine::Time::timeScale = 1;
    ReleaseTrain();
    LevelManager* lm = LevelManager::levelManager.Get();
    if (lm && lm->Testers_parent)
        for (const engine::Transform* car : lm->Testers_parent->transform()->Children())
            if (auto* item = car->gameObject()->GetComponent<TesterItem>()) item->check_pric = true;
    game_time = true;
    if (Prefs::GetInt("Music") != 1 && music) music->SetVolume(kRunMusicVolume);
    if (SoundManager* sm = Sounds()) sm->TrainMove(false);
    StartSequence(TrainTu_Tu());
    SetActive(Fog, true);
    build_time = false;
    SetActive(Money_UI, false);
    if (Dir_Light) Dir_Light->shadowStrength = 1;
    SetActive(Game_Pan, false);
    SetActive(Game_UI, true);
    if (BarCreator* creator = BarCreator::barCreator.Get()) SetActive(creator->Back_Btn, false);
    SetDepth(dop_cyl1, kBollardDepth);
    SetDepth(dop_cyl2, kBollardDepth);
    ChooseRunView();
    StartSequence(camera_go());
    SetActive(Grid, false);
    HideBuildMarks();
}

// The train has stood still, push and all, since the level was built.
void UIManager::ReleaseTrain() const {
    const LevelManager* lm = LevelManager::levelManager.Get();
    if (!lm || !lm->Testers_parent) return;
    for (engine::Rigidbody2D* body : lm->Testers_parent->GetComponentsInChildren<engine::Rigidbody2D>(true))
        body->Release();
}

// Without a row for the level's size the glide keeps its previous target.
void UIManager::ChooseRunView() {
    const LevelManager* lm = LevelManager::levelManager.Get();
    if (!lm) return;
    for (const RunView& view : kRunViews) {
        if (view.levelSize != lm->Cur_cam_size) continue;
        if (const GameObject* marker = (this->*view.marker).Get()) {
            Game_cam_pos = marker->transform()->position();
            Game_cam_rot = marker->transform()->rotation();
        }
        cur_cam_size = view.runSize;
        return;
    }
}

// The joint markers go clear and the bars lose their flat drawing; their meshes stay.
void UIManager::HideBuildMarks() {
    auto collect = [](const engine::Ref<GameObject>& holder, std::vector<engine::Ref<engine::SpriteRenderer>>& into) {
        if (!holder) return;
        for (const engine::Transform* child : holder->transform()->Children())
            if (auto* sprite = child->gameObject()->GetComponent<engine::SpriteRenderer>()) into.emplace_back(sprite);
    };
    collect(Points_Parent, points);
    collect(Bar_Parent, bars);
    for (const auto& point : points)
        if (point) point->color = {0, 0, 0, 0};
    for (const auto& bar : bars)
        if (bar) bar->sprite = nullptr;
}

engine::Sequence UIManager::TrainTu_Tu() {
    co_await engine::WaitSeconds{1};
    if (SoundManager* sm = Sounds()) sm->TrainTuTu();
}

engine::Sequence UIManager::camera_go() {
    cam_go = true;
    co_await engine::WaitSeconds{kGlideSeconds};
    cam_go = false;
}

void UIManager::FixedUpdate() {
    if (cam_go)
        Glide();
    else
        SetActive(Fog, false);
}

// Each step covers a fixed share of the way left, so the camera nears the pose without
// landing on it; the size takes its run value at once. A level size outside the table never
// chose a run view: the camera then keeps its build pose rather than fly to the origin.
void UIManager::Glide() {
    if (!Build_cam || cur_cam_size <= 0) return;
    const float t = std::clamp(engine::Time::deltaTime * kGlideRate, 0.f, 1.f);
    engine::Transform* cam = Build_cam->transform();
    const engine::Vec3 p = cam->position();
    cam->SetPositionAndRotation(p + (Game_cam_pos - p) * t, engine::Quat::Lerp(cam->rotation(), Game_cam_rot, t));
    if (auto* camera = Build_cam->GetComponent<engine::Camera>()) camera->orthographicSize = cur_cam_size;
}

void UIManager::PauseBtn() {
    if (!_pause) {
        _pause = true;
        delta = 0;
        SetActive(Pause_Pan, true);
        if (SoundManager* sm = Sounds()) sm->TrainMove(true);
        engine::Time::timeScale = 0;
        return;
    }
    _pause = false;
    delta = 1;
    SetActive(Pause_Pan, false);
    // Build mode keeps time stopped; the run goes on.
    if (build_time) return;
    engine::Time::timeScale = 1;
    if (SoundManager* sm = Sounds()) sm->TrainMove(false);
}

void UIManager::Restart() { engine::Engine::Current().LoadScene(0); }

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
    selectedKind = barbtn;
    ShowSelectedKind();
    if (barCreator && size_t(barbtn) < barCreator->Bars.size())
        barCreator->BarToInstantiate = barCreator->Bars[size_t(barbtn)];
}

// Also after the level's kinds are unlocked, which paints their buttons afresh.
void UIManager::ShowSelectedKind() {
    for (const auto& btn : BarButtons)
        if (btn && btn->enabled()) SetImageColor(btn->gameObject(), kWhite);
    if (size_t(selectedKind) < BarButtons.size() && BarButtons[size_t(selectedKind)])
        SetImageColor(BarButtons[size_t(selectedKind)]->gameObject(), kGreen);
}

void UIManager::UpdateBudgetUI(float CurrentBudget, float LevelBudget) {
    if (BudgetText) BudgetText->text = std::to_string(WholeAmount(CurrentBudget)) + "$";
    if (!BudgetSlider) return;
    // A level without a budget has nothing to fill.
    const float share = LevelBudget != 0 ? CurrentBudget / LevelBudget : 0.f;
    BudgetSlider->SetValue(std::isnan(share) ? 0.f : share);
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
