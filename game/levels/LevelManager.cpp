/*
 * Turns a level record into a playable scene, decides its outcome once, and fills the level list
 * and the shop. FillLevelList copies the chosen scenery into r_l, which Build also reads, so it
 * has to run before build_lvl for that choice to take effect. Build then places the banks, anchor
 * points, budget and train. During the run CheckEnd counts arrivals until Level_Passed, unless
 * Level_Loss comes first; the flags level_win and level_loss shut out whichever comes second. A
 * Cur_Level of -1 together with own_level marks a level of the player's own.
 */
#include "game/levels/LevelManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundManager.h"
#include "game/construction/BarCreator.h"
#include "game/construction/Point.h"
#include "game/custom/CustomLevels.h"
#include "game/core/GameManager.h"
#include "game/core/Saves.h"
#include "game/levels/BarKindUnlock.h"
#include "game/levels/CargoDraw.h"
#include "game/levels/Level_pref.h"
#include "game/levels/PassRating.h"
#include "game/levels/SceneryPieces.h"
#include "game/levels/Sucha_pref.h"
#include "game/levels/TrainAssembly.h"
#include "game/menu/BackMenuTrain.h"
#include "game/run/TesterItem.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::GameObject;
using engine::Prefs;
using engine::Transform;
using engine::Vec3;

namespace {

// Where the banks, the water and the middle anchor go for each camera size a level may
// have, and which extra anchor points that size shows.
struct CameraLayout {
    // The key of the row: LayOut looks for exactly this value.
    float camSize;
    int x_pos1, y_pos, x_pos2;
    float water_pos_y, water_scale_x;
    int point_x, point_y;
    bool left, right, middle;
};

// For camera size 5.5 the banks go to (-9, -4) and (6, -4), the water to height -3.7 with scale 5,
// and the middle anchor to (0, -3), the only extra point that row shows. Rows run from the
// smallest size up, and CameraSizes returns them in this order.
constexpr std::array<CameraLayout, 7> kLayouts{{
    {3.f, -6, -1, 3, -1.2f, 4.f, 0, 0, false, false, false},
    {4.f, -7, -2, 4, -2.2f, 4.5f, 0, 0, false, false, false},
    {5.f, -8, -3, 5, -3.2f, 5.f, 0, 0, false, false, false},
    {5.5f, -9, -4, 6, -3.7f, 5.f, 0, -3, false, false, true},
    {6.f, -10, -4, 7, -4.2f, 5.f, 0, 0, true, true, false},
    {6.5f, -11, -5, 8, -4.7f, 5.5f, 0, -4, true, true, true},
    {7.f, -12, -5, 9, -5.2f, 6.f, 0, -4, true, true, true},
}};

// Stars a level needs before it opens: its index, twice that from level 10 on.
int StarsNeeded(int i) { return i < 10 ? i : 2 * i; }
// Has to agree with StarsNeeded, because the locked entry's caption multiplies the level number by
// this factor while the lock itself is tested with StarsNeeded. Level 9 needs 9 stars, level 10
// needs 20.
int NeedFactor(int i) { return i < 10 ? 1 : 2; }

// An index outside the list gives a default value, which for sprites is null, so a short sprite
// list blanks an image instead of being read past its end.
template <class T>
T At(const std::vector<T>& list, int i) {
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : T{};
}

void Show(const engine::Ref<GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

void SetSprite(const engine::Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> sprite) {
    if (image) image->sprite = std::move(sprite);
}

void SetCaption(const engine::Ref<engine::Text>& text, const std::string& caption) {
    if (text) text->text = caption;
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->interactable = on;
}

void SetBarButton(GameObject& button, bool available, engine::Color color) {
    // A locked kind has its button component disabled, so selecting a kind leaves it grey.
    if (auto* b = button.GetComponent<engine::Button>()) b->SetEnabled(available);
    if (auto* image = button.GetComponent<engine::Image>()) image->color = color;
}

// Both references are used unchecked, so callers test them first, as FillShop and FillLevels do.
GameObject* CloneInto(const engine::Ref<GameObject>& prefab, const engine::Ref<GameObject>& content) {
    Transform* parent = content->transform();
    return content->scene()->Instantiate(*prefab, parent->position(), engine::Quat::Identity(), parent);
}

void StartAds() {
    if (AdsManager* ads = AdsManager::adsManager.Get()) ads->StartAds();
}

// Takes the jingle as a member pointer, so that winning and losing share one test for a missing
// sound manager.
void PlayJingle(void (SoundManager::*jingle)()) {
    if (SoundManager* sm = SoundManager::soundManager.Get()) (sm->*jingle)();
}

// The outcome's panel, then the money display, and the level timer stops.
void ShowResult(engine::Ref<GameObject> UIManager::*panel) {
    UIManager* ui = UIManager::uIManager.Get();
    if (!ui) return;
    Show(ui->*panel, true);
    Show(ui->Money_UI, true);
    ui->delta = 0;
}

}  // namespace

void LevelManager::Awake() { levelManager = this; }

// A stored index from a longer catalogue than this one still gets a level.
int LevelManager::NearestLevel(int numb_level) const {
    // An empty catalogue returns the number unchanged, since there is no range to clamp into and
    // callers must test for it themselves. With 20 levels, 25 becomes 19 and -3 becomes 0.
    if (levellist.empty() || (numb_level >= 0 && size_t(numb_level) < levellist.size())) return numb_level;
    const int nearest = std::clamp(numb_level, 0, int(levellist.size()) - 1);
    engine::Log::Line("no level " + std::to_string(numb_level) + " in the catalogue, building level " +
                      std::to_string(nearest));
    return nearest;
}

void LevelManager::build_lvl(int numb_level) {
    const CustomLevels* own = CustomLevels::customLevels.Get();
    // A chosen level of the player's own goes before the catalogue, and numb_level is then
    // ignored.
    if (own && CustomLevels::Chosen()) {
        // Kept in a member because Built hands out a pointer to it long after this call.
        own_level = own->Record(*CustomLevels::Chosen());
        Build(*own_level, -1);
        return;
    }
    if (levellist.empty()) return;
    numb_level = NearestLevel(numb_level);
    Build(levellist[size_t(numb_level)], numb_level);
}

// The order matters: LayOut and ShowAdditionalPoints move anchor points and switch them on or off,
// and RegisterStartPoints then skips the inactive ones and files the others by position.
// Registering earlier would record old places and miss points that are about to appear.
void LevelManager::Build(const Level& level, int numb_level) {
    Cur_Level = numb_level;
    SceneryPieces::ShowOnly(Sucha_Parent1.Get(), Sucha_Parent2.Get(), r_l);
    // Once for every level, trains or not, so the menu always shows the chosen scenery.
    if (auto* backdrop = BackMenuTrain::backMenuTrain.Get()) backdrop->Sucha_Choose(r_l);
    if (r_l >= 0 && size_t(r_l) < placelist.size()) ApplySceneryLooks(placelist[size_t(r_l)]);
    LayOut(level.cam_size);
    ShowAdditionalPoints(level.dop_points);
    RegisterStartPoints();
    if (auto* gm = GameManager::gameManager.Get()) {
        gm->LevelBudget = float(level.budget);
        gm->BudgetStart();
    }
    BuildTrain(level);
    // Hidden last, so the loading panel covers the scene until the train stands.
    if (auto* saves = Saves::saves.Get()) Show(saves->LoadingPan, false);
}

const Level* LevelManager::Built() const {
    // A negative index means the player's own level, or null when none has been built. The pointer
    // for a catalogue level goes into levellist, so it holds only while that list is not resized.
    if (Cur_Level < 0) return own_level ? &*own_level : nullptr;
    return size_t(Cur_Level) < levellist.size() ? &levellist[size_t(Cur_Level)] : nullptr;
}

std::vector<float> LevelManager::CameraSizes() {
    std::vector<float> sizes;
    for (const CameraLayout& row : kLayouts) sizes.push_back(row.camSize);
    return sizes;
}

void LevelManager::ApplySceneryLooks(const PlaceItem& place) {
    if (auto* creator = BarCreator::barCreator.Get()) {
        // Entry 0 is the road, the one bar kind that changes with the scenery. An empty list is
        // given that entry first, and the other entries stay as they are.
        if (creator->Bars.empty()) creator->Bars.resize(1);
        creator->Bars[0] = place.Active_road;
        creator->BarToInstantiate = place.Active_road;
    }
    if (back_gr_mesh) back_gr_mesh->material = place.back_such;
    SetSprite(back_grad, place.back_sp);
    SetSprite(Road_image, place.road_sp);
}

void LevelManager::LayOut(float camSize) {
    for (const CameraLayout& row : kLayouts) {
        // Exact comparison works because the sizes in the table are whole or half numbers, which a
        // float holds exactly. A size without a row leaves the banks, the water and the points
        // where the scene has them.
        if (row.camSize != camSize) continue;
        cam_size_prop(row.x_pos1, row.y_pos, row.x_pos2, row.water_pos_y, row.water_scale_x, row.point_x, row.point_y);
        // This step only ever switches extra points on.
        if (row.left) Show(Left_Point, true);
        if (row.right) Show(Right_Point, true);
        if (row.middle) Show(Middle_Point, true);
        return;
    }
}

void LevelManager::cam_size_prop(int x_pos1, int y_pos, int x_pos2, float water_pos_y, float water_scale_x,
                                 int point_x, int point_y) {
    if (Left_Side) Left_Side->transform()->SetPosition({float(x_pos1), float(y_pos), 0});
    if (Right_Side) Right_Side->transform()->SetPosition({float(x_pos2), float(y_pos), 0});
    if (Water) {
        Transform* w = Water->transform();
        // Only the height changes; the water keeps its own x and z.
        w->SetPosition({w->position().x, water_pos_y, w->position().z});
        // One factor stretches the water in both horizontal directions, and its vertical scale is
        // kept.
        w->SetLocalScale({water_scale_x, w->localScale().y, water_scale_x});
    }
    if (Middle_Point) {
        Transform* m = Middle_Point->transform();
        m->SetPosition({float(point_x), float(point_y), m->position().z});
    }
}

void LevelManager::ShowAdditionalPoints(bool on) {
    for (const auto& point : {Dop_Left_point, Dop_Right_point}) {
        Show(point, on);
        if (!on || !point) continue;
        // The component has its own enabled flag besides the object's active one, so showing the
        // object is not enough. Hiding a point leaves this flag as it was.
        if (auto* p = point->GetComponent<Point>()) p->SetEnabled(true);
    }
}

void LevelManager::RegisterStartPoints() {
    // The map is static and outlives a scene, so entries from the level before have to go first.
    GameManager::AllPoints.clear();
    for (const auto& element : Start_points) {
        if (!element || !element->activeSelf()) continue;
        // Only the element's own flag and its parent's count, not the state inherited from
        // further up.
        const Transform* parent = element->transform()->parent();
        if (parent && !parent->gameObject()->activeSelf()) continue;
        auto* point = element->GetComponent<Point>();
        if (!point) continue;
        // The key is the world position after the layout: a point standing at (-9, -4, 0) is filed
        // under (-9, -4).
        point->PointID = element->transform()->position().XY();
        GameManager::AllPoints.emplace(point->PointID, point);  // the first one on a cell stays
    }
}

// Clears the cargo record, appends the wagons one by one, and only then sets strengths and holds
// the train still, since those two steps work on whatever already hangs under Testers_parent.
void LevelManager::BuildTrain(const Level& level) {
    if (!Testers_parent) return;
    CargoDraw::NewTrain();
    for (size_t i = 0; i < level.vagons.size(); ++i) {
        if (!level.vagons[i]) continue;
        // The gap goes by the entry's index in the record: entry 0 follows the locomotive and has
        // its own distance.
        const float gap = i == 0 ? TrainAssembly::kFirstGap : TrainAssembly::kGap;
        // The one-slot list goes before the two-slot list. Both have the same type, so swapping
        // them would still compile and load the wrong vehicles.
        TrainAssembly::AppendWagon(*level.vagons[i], *Testers_parent, gap, vehiclelist_weight, vehiclelist);
    }
    TrainAssembly::SetStrengths(*Testers_parent, Train_main.Get());
    TrainAssembly::HoldStill(*Testers_parent);
}

void LevelManager::FillLevelList() {
    // Read before anything is filled, because the shop marks the chosen tile by it and the level
    // entries pick their scenery picture by it.
    r_l = Prefs::GetInt("CurSucha");
    UnlockBarKinds();
    FillShop();
    FillLevels();
}

void LevelManager::UnlockBarKinds() {
    // Every button is locked first and the open ones are then released, so a button beyond the end
    // of the unlock table stays locked.
    for (const auto& button : Bar_Btns)
        if (button) SetBarButton(*button, false, {0.5f, 0.5f, 0.5f, 1});
    const int current = Prefs::GetInt("CurLevel");
    const auto& from = BarKindUnlock::fromLevel;
    const bool own = CustomLevels::Chosen().has_value();
    for (size_t i = 0; i < from.size() && i < Bar_Btns.size(); ++i) {
        // In a level of the player's own a fixed table decides which kinds are open; otherwise the
        // current level has to have reached the kind's first level.
        const bool open = own ? BarKindUnlock::inOwnLevel[i] : current >= from[i];
        if (Bar_Btns[i] && open) SetBarButton(*Bar_Btns[i], true, {255, 255, 255, 255});
    }
    // Comes last, after the loops above have reset the button colours.
    if (UIManager* ui = UIManager::uIManager.Get()) ui->ShowSelectedKind();
}

void LevelManager::FillShop() {
    if (!Sucha_list_Prefab || !Sucha_list_content) return;
    for (size_t i = 0; i < suchalist.size(); ++i) {
        const Sucha& such = suchalist[i];
        auto* tile = CloneInto(Sucha_list_Prefab, Sucha_list_content)->GetComponent<Sucha_pref>();
        if (!tile) continue;
        // The tile's id is its index in suchalist, the same numbering as r_l.
        tile->id = int(i);
        tile->_open = such._open;
        tile->cost = such.cost;
        Show(tile->_close_block, !such._open);
        if (such._open) {
            SetSprite(tile->Sucha_img, such.Active_sp);
            SetSprite(tile->Outline, At(Ramka_such_sp, int(i) == r_l ? 2 : 1));
        } else {
            SetSprite(tile->Outline, At(Ramka_such_sp, 0));
            SetSprite(tile->Sucha_img, such.Non_Active_sp);
        }
    }
}

void LevelManager::FillLevels() {
    if (!Level_List_Prefab || !Level_list_content) return;
    // Read once for the whole list, so the entries are judged by the same total.
    const int stars = Prefs::GetInt("StarCount");
    for (size_t n = 0; n < levellist.size(); ++n) {
        const int i = int(n);
        GameObject* entry = CloneInto(Level_List_Prefab, Level_list_content);
        if (auto* pref = entry->GetComponent<Level_pref>()) {
            pref->Level_numb = i;
            pref->star_count = levellist[n].stars;
        }
        // Level 0 is open whatever the star count. With 12 stars level 9 opens, while level 10
        // stays locked and shows 12/20.
        if (i > 0 && stars < StarsNeeded(i))
            levellisthelp_open(entry, i, NeedFactor(i));
        else
            OpenEntry(entry, i);
        ScrollToBottom();
    }
}

// Fills an entry the player can choose. The frame comes from ramka_lvl_sp: 2 for the current
// level, 3 for one passed before, 1 for one that is merely open.
void LevelManager::OpenEntry(GameObject* a, int i) {
    auto* pref = a->GetComponent<Level_pref>();
    if (!pref) return;
    const Level& level = levellist[size_t(i)];
    const std::string word = UIManager::uIManager ? UIManager::uIManager->level_txt : std::string();
    SetCaption(pref->Level_numb_txt, word + " " + std::to_string(i));
    pref->_open = true;
    Show(pref->Star_To_Open, false);
    Show(pref->Star_Parent, true);
    SetInteractable(pref->Choose_btn, true);
    SetSprite(pref->Sucha_img, At(sucha_sp_act, r_l));
    // The current level keeps its own frame even when it was passed before.
    if (i == Prefs::GetInt("CurLevel")) {
        SetSprite(pref->Outline, At(ramka_lvl_sp, 2));
        pref->curent_lvl = true;
    } else {
        pref->_passed = level.lvl_passed;
        SetSprite(pref->Outline, At(ramka_lvl_sp, level.lvl_passed ? 3 : 1));
        pref->curent_lvl = false;
    }
    // Lights as many stars as the rating says, limited by the images the entry has; the rest keep
    // the prefab's sprite.
    for (int s = 0; s < level.stars && size_t(s) < pref->Stars.size(); ++s) SetSprite(pref->Stars[size_t(s)], star_act);
}

// The locked counterpart of OpenEntry: the caption shows stars held over stars needed. Level 12
// with factor 2 and 15 stars held reads 15/24.
void LevelManager::levellisthelp_open(GameObject* a, int i, int b) {
    auto* pref = a->GetComponent<Level_pref>();
    if (!pref) return;
    SetCaption(pref->Level_numb_txt, std::to_string(Prefs::GetInt("StarCount")) + "/" + std::to_string(i * b));
    Show(pref->Star_To_Open, true);
    Show(pref->Star_Parent, false);
    pref->_open = false;
    SetSprite(pref->Outline, At(ramka_lvl_sp, 0));
    SetInteractable(pref->Choose_btn, false);
    SetSprite(pref->Sucha_img, At(sucha_sp_non_act, r_l));
}

void LevelManager::ScrollToBottom() {
    if (!scrollRect) return;
    scrollRect->SetVerticalNormalizedPosition(1);
    StartSequence(scroll());
}

// A freshly filled list must not glide on a stale drag: it stands still for a moment.
engine::Sequence LevelManager::scroll() {
    engine::Ref<engine::ScrollRect> view = scrollRect;
    if (view) view->SetEnabled(false);
    co_await engine::WaitSeconds{0.1f};
    // The reference is tested again because the view may have gone during the wait.
    if (view) view->SetEnabled(true);
}

void LevelManager::CheckEnd() {
    // Counts even when no level is built. With three wagons in the record the fourth arrival
    // passes the level.
    ++level_end_count;
    engine::Log::Line("+1");
    const Level* level = Built();
    if (!level) return;
    // The locomotive and every wagon: equality, so later arrivals pass nothing again.
    if (size_t(level_end_count) == level->vagons.size() + 1) Level_Passed();
}

void LevelManager::Level_Passed() {
    // The first outcome stands: once either flag is set, further arrivals or breaks cannot pay out
    // twice or turn a loss into a win.
    if (level_win || level_loss) return;
    // A level of the player's own earns nothing and moves no progress.
    if (Cur_Level < 0 && own_level) {
        // Runs the same opening as a catalogue pass but then shows no new stars and "+0" gems, and
        // returns before rating, progress and saving.
        BeginPass();
        ShowResult(&UIManager::WinPan);
        ShowWinPanel(0, 0);
        DisarmCars();
        return;
    }
    if (Cur_Level < 0 || size_t(Cur_Level) >= levellist.size()) return;
    Level& level = levellist[size_t(Cur_Level)];
    BeginPass();
    level.lvl_passed = true;
    ShowResult(&UIManager::WinPan);
    // Taken before the rating overwrites it, because the star total is changed by the difference:
    // going from 0 to 3 stars adds 3, and a later pass with 2 takes 1 away. Without it, replaying
    // a level would count its stars again.
    const int before = level.stars;
    const GameManager* gm = GameManager::gameManager.Get();
    // Without a game manager the pass is rated as if no money were left.
    const PassRating rating = PassRating::For(gm ? gm->CurrentBudget : 0.f);
    // The latest rating replaces the old one, also when it is lower.
    level.stars = rating.stars;
    ShowWinPanel(rating.stars, rating.gems);
    if (GameManager* money = GameManager::gameManager.Get()) money->StarGemsUpdate(rating.stars - before, rating.gems);
    // Stands after the star update, because it compares the stored star count with the next
    // level's number, and before Saving, so that the save comes after the changes to the record
    // and to the current level.
    AdvanceLevel();
    if (Saves* saves = Saves::saves.Get()) saves->Saving();
    DisarmCars();
}

// Shared by catalogue and own levels. Setting level_win here is what makes a later Level_Loss
// return at once.
void LevelManager::BeginPass() {
    StartAds();
    engine::Log::Line("CONGRATULATIONS!");
    level_win = true;
    PlayJingle(&SoundManager::WinGame);
}

void LevelManager::ShowWinPanel(int stars, int gems) const {
    for (int i = 0; i < stars; ++i) {
        // Images beyond the rating are not reset, so they keep the sprite they had.
        if (size_t(i) < Win_Star_img.size()) SetSprite(Win_Star_img[size_t(i)], star_act);
        engine::Log::Line("zero_start " + std::to_string(Cur_Level));
    }
    SetCaption(Win_Gems_txt, "+" + std::to_string(gems));
    if (const UIManager* ui = UIManager::uIManager.Get())
        SetCaption(Win_Time_txt, PassRating::TimeText(ui->timer_min, ui->timer_sec));
}

// The next level opens when the stars reach its number; the last level stays current.
void LevelManager::AdvanceLevel() const {
    // Needs a Cur_Level inside the catalogue, which Level_Passed has checked. After passing level
    // 4, 5 stars make level 5 current, while with 4 stars level 4 stays current. On the last level
    // nothing is written here.
    if (size_t(Cur_Level) + 1 < levellist.size())
        Prefs::SetInt("CurLevel", Prefs::GetInt("StarCount") >= Cur_Level + 1 ? Cur_Level + 1 : Cur_Level);
    engine::Log::Line(std::to_string(Prefs::GetInt("CurLevel")));
    // MaxLevel only rises: passing an early level again can move CurLevel back but leaves MaxLevel
    // alone.
    if (Prefs::GetInt("CurLevel") > Prefs::GetInt("MaxLevel")) Prefs::SetInt("MaxLevel", Prefs::GetInt("CurLevel"));
}

// Mirrors Level_Passed without rating or saving: the level's record, stars and progress stay as
// they were.
void LevelManager::Level_Loss() {
    if (level_loss || level_win) return;
    StartAds();
    engine::Log::Line("Oh,NO");
    PlayJingle(&SoundManager::LoseGame);
    level_loss = true;
    ShowResult(&UIManager::LossPan);
    DisarmCars();
}

// Couplings that break after the outcome change nothing.
void LevelManager::DisarmCars() const {
    // Goes through the direct children of the train's parent and clears the flag on those that
    // carry a TesterItem. Both outcomes call this last, after their own flag is set.
    if (!Testers_parent) return;
    for (const Transform* car : Testers_parent->transform()->Children())
        if (auto* item = car->gameObject()->GetComponent<TesterItem>()) item->check_pric = false;
}

}  // namespace game
