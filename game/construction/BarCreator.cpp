/*
 * Draws, joins, pays for and takes back bars over one registry of grid points,
 * GameManager::AllPoints, where bars that meet in a cell share a point. A press clones the bar
 * with a registered start and a loose, unregistered end; Update and the release move that end, and
 * Judge then names the outcome without changing anything. A refused bar is joined too, and leaves
 * one frame later through the same TakeAway that serves the undo and the eraser. A cancelled drag
 * is never joined and goes through DeleteCurrentBar instead.
 */
#include "game/construction/BarCreator.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quat.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Events.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/construction/GridSnap.h"
#include "game/construction/Strengthening.h"
#include "game/construction/sizeControl.h"
#include "game/core/GameManager.h"
#include "game/ui/LocalisedTexts.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Log;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int kRoadLayer = 6;
constexpr float kBuildLimit = 4;  // world y above which nothing is built
constexpr float kStrengthened = 2500;

// False above the build limit, and for a position that is not a number.
bool BelowBuildLimit(Vec2 world) { return world.y <= kBuildLimit; }

// Without a main camera the result is NaN, which fails BelowBuildLimit: a press is then ignored
// and a release is judged above_limit.
Vec2 ToWorld(Vec2 screen) {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}).XY() : Vec2{NAN, NAN};
}

Vec2 ToGrid(Vec2 screen) { return GridSnap::Round(ToWorld(screen)); }

bool IsRoad(const engine::Component* c) { return c->gameObject()->layer == kRoadLayer; }

void TapSound() {
    if (SoundManager::soundManager) SoundManager::soundManager->Tap_Build();
}

void Show(const std::string& key) {
    if (UIManager::uIManager)
        UIManager::uIManager->Notification(LocalisedTexts::For(engine::Prefs::GetString("Language")).Text(key));
}

}  // namespace

void BarCreator::Awake() {
    barCreator = this;
    ShowUndo(false);
}

void BarCreator::ShowUndo(bool available) const {
    if (!Back_Btn) return;
    // Nothing to undo: the button is dimmed.
    if (auto* image = Back_Btn->GetComponent<engine::Image>())
        image->color = available ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 100.f / 255.f};
}

void BarCreator::OnPointerDown(const engine::PointerEventData& e) {
    // A second finger during a drag makes the gesture a pinch: the bar is not drawn.
    if (BarCreationStarted && e.pointerId != dragPointer && e.button == 0) return CancelDrag();
    if (!BelowBuildLimit(ToWorld(e.position)) || BarCreationStarted) return;
    // StartBarCreation uses the clone's Bar without a check, so a template lacking one must be
    // stopped here, before the drag is marked as started.
    if (!BarToInstantiate || !BarToInstantiate->GetComponent<Bar>()) return;
    BarCreationStarted = true;
    dragPointer = e.pointerId;
    StartBarCreation(ToGrid(e.position));
    Cur_Start_Pos = ToGrid(e.position);
    TapSound();
}

void BarCreator::StartBarCreation(Vec2 StartPosition) {
    engine::Scene& scene = *gameObject()->scene();
    engine::GameObject* clone = scene.Instantiate(*BarToInstantiate, barParent.Get());
    CurrentBar = clone->GetComponent<Bar>();
    CurrentBar->StartPosition = StartPosition;
    clone->name += "  " + std::to_string(engine::Random::Range(0, 1000));
    if (IsRoad(CurrentBar.Get()))
        if (auto* deck = clone->GetComponent<sizeControl>()) deck->active = true;
    // A known cell gives its existing point, so the new bar will hang on the same body as the bars
    // already there. An entry whose point is gone counts as unknown and is overwritten.
    const auto known = GameManager::AllPoints.find(StartPosition);
    if (known != GameManager::AllPoints.end() && known->second) {
        CurrentStartPoint = known->second;
    } else {
        CurrentStartPoint = NewPoint(StartPosition);
        // The start is registered before the bar is known to stay, so a cancelled drag has to take
        // the entry out again; CancelPoint does that.
        GameManager::AllPoints[StartPosition] = CurrentStartPoint;
    }
    // The loose end is registered only when its bar is joined.
    CurrentEndPoint = NewPoint(StartPosition);
}

Point* BarCreator::NewPoint(Vec2 at) const {
    if (!PointToInstatntiate) return nullptr;
    engine::GameObject* obj = gameObject()->scene()->Instantiate(*PointToInstatntiate, Vec3(at),
                                                                 engine::Quat::Identity(), PointParent.Get());
    return obj->GetComponent<Point>();
}

void BarCreator::Update() {
    if (BarCreationStarted && CurrentBar) FollowPointer(DragPointer());
}

Vec2 BarCreator::DragPointer() const {
    auto* events = engine::EventSystem::Current();
    return events ? events->pointerPosition(dragPointer) : engine::Input::mousePosition();
}

void BarCreator::FollowPointer(Vec2 screen) {
    const Vec2 start = CurrentBar->StartPosition;
    Vec2 d = ToGrid(screen) - start;
    const float longest = CurrentBar->maxLenght;
    // With a limit of 4 and a start at (0, 0), a pointer at (3, 3) is 4.24 away, is pulled back to
    // (2.83, 2.83) and floors to (2, 2). Towards (-3, -3) the floor goes outward, to (-3, -3), and
    // the bar is 4.24 long.
    if (d.SqrLength() > longest * longest) d = d.Normalized() * longest;
    if (!CurrentEndPoint) return;
    // Rounded down, not to the nearest: a clamped diagonal may end up longer than the limit.
    const Vec3 end{std::floor(start.x + d.x), std::floor(start.y + d.y), 0};
    CurrentEndPoint->transform()->SetPosition(end);
    CurrentEndPoint->PointID = end.XY();
    CurrentBar->UpdateCreatingBar(end.XY());
}

void BarCreator::OnPointerUp(const engine::PointerEventData& e) {
    // A finger whose press was ignored does not end another finger's drag.
    if (!BarCreationStarted || e.pointerId != dragPointer) return;
    if (!CurrentBar) {
        BarCreationStarted = false;
        return;
    }
    // A quick flick may be released before any frame has stretched the bar.
    FollowPointer(e.position);
    // Judged while the bar is still unjoined; once both points listed it, SameAsJoined would find
    // the bar itself.
    const Release verdict = Judge(e.position);
    if (verdict == Release::above_limit) return RejectWithMessage("place_fail");
    if (e.button != 0) return;
    if (verdict == Release::cancel) {
        BarCreationStarted = false;
        DeleteCurrentBar();
        return;
    }
    if (verdict == Release::same_points) return RejectWithMessage("place_fail");
    if (verdict == Release::off_row) return RejectWithMessage("place_fail");
    // Drawn from right to left a road stands at 180 degrees; the deck lies flat either way.
    if (IsRoad(CurrentBar.Get())) CurrentBar->transform()->SetRotation(engine::Quat::Identity());
    if (verdict == Release::off_deck || verdict == Release::beyond_anchors) {
        Log::Line("DELETE");
        return pointup_help(true);
    }
    // The verdicts join, no_money and road_below all pass here: carbon_help repeats the payment
    // and deck tests and deals with a refusal itself.
    pointup_help(false);
}

void BarCreator::CancelDrag() {
    if (!BarCreationStarted) return;
    BarCreationStarted = false;
    DeleteCurrentBar();
}

// A joined bar shares both end points with the bar being released.
bool BarCreator::SameAsJoined() const {
    // The loose end is not registered, so a point found at its position is a different one.
    // Direction does not matter: after a bar from A to B, a drag from B to A finds that bar in
    // both lists.
    if (!CurrentStartPoint || !CurrentEndPoint) return false;
    const auto end = GameManager::AllPoints.find(CurrentEndPoint->transform()->position().XY());
    if (end == GameManager::AllPoints.end() || !end->second) return false;
    const auto& there = end->second->ConnectedBars;
    for (const auto& bar : CurrentStartPoint->ConnectedBars)
        if (bar && std::find(there.begin(), there.end(), bar) != there.end()) return true;
    return false;
}

BarCreator::Release BarCreator::Judge(Vec2 screen) const {
    if (!BelowBuildLimit(ToWorld(screen))) return Release::above_limit;
    // The cancel and row tests use the pointer's cell, while the same-points and anchor tests use
    // the loose end, which the length limit may hold short of the pointer.
    const Vec2 r = ToGrid(screen);
    if ((r - Cur_Start_Pos).SqrLength() < 9.9999994e-11f) return Release::cancel;
    // A second bar on the same two points would be paid for and change nothing.
    if (SameAsJoined()) return Release::same_points;
    if (!CurrentBar) return Release::join;
    const bool road = IsRoad(CurrentBar.Get());
    if (road) {
        if (r.y != Cur_Start_Pos.y) return Release::off_row;
        // Without a left anchor the row is NaN, which equals no height, so the road is refused as
        // off_deck.
        const float row = PointStartLeft ? PointStartLeft->transform()->position().y : NAN;
        if (CurrentBar->transform()->position().y != row) return Release::off_deck;
        if (!WithinAnchors()) return Release::beyond_anchors;
    }
    if (!CanPay(CurrentBar->gameObject()->tag == "Carbon")) return Release::no_money;
    const auto* deck = road ? CurrentBar->GetComponent<sizeControl>() : nullptr;
    if (deck && deck->RoadBelow()) return Release::road_below;
    return Release::join;
}

bool BarCreator::WithinAnchors() const {
    // While PointDopLeft is active, the PointDop pair bounds the road instead of the PointStart
    // pair. The anchors' own x is allowed: between -4 and 4, a road from 2 to 4 passes and one
    // from 2 to 5 does not.
    const bool dop = PointDopLeft && PointDopLeft->activeInHierarchy();
    const engine::GameObject* left = dop ? PointDopLeft.Get() : PointStartLeft.Get();
    const engine::GameObject* right = dop ? PointDopRight.Get() : PointStartRight.Get();
    if (!left || !right || !CurrentStartPoint || !CurrentEndPoint) return false;
    const float L = left->transform()->position().x, R = right->transform()->position().x;
    const float end = CurrentEndPoint->transform()->position().x;
    const float start = CurrentStartPoint->transform()->position().x;
    return !(end < L || start < L || end > R || start > R);
}

void BarCreator::RejectWithMessage(const char* key) {
    Show(key);
    pointup_help(true);
}

void BarCreator::pointup_help(bool fail) {
    if (!fail) return carbon_help(CurrentBar->gameObject()->tag == "Carbon");
    // The bar is joined unpaid although it is refused, because the removal works from last, which
    // FinishBarCreation fills in. With StartRemoval first, the bar joined before this one would be
    // taken away.
    FinishBarCreation(false);
    BarCreationStarted = false;
    StartRemoval();
}

bool BarCreator::CanPay(bool carb) const {
    return myGameManager && myGameManager->CanPlaceItem(CurrentBar->actualCost, carb);
}

void BarCreator::carbon_help(bool carb) {
    if (!CanPay(carb)) {
        Show("no_money");
        FinishBarCreation(false);
        BarCreationStarted = false;
        StartRemoval();
        return;
    }
    FinishBarCreation(true);
    if (IsRoad(CurrentBar.Get()))
        if (auto* deck = CurrentBar->GetComponent<sizeControl>()) {
            // This bar has already been charged, so last is marked paid and its removal also
            // returns the price, unlike the refusal for lack of money above.
            deck->CheckRay();
            if (deck->collis_on) {
                Log::Line("DestroyCurBar");
                StartRemoval();
            }
        }
    BarCreationStarted = false;
    TapSound();
}

void BarCreator::FinishBarCreation(bool budget) {
    // The merge comes first: it may replace CurrentEndPoint, and the bar lists, the joints and
    // last must all refer to the point that stays, not to the loose one being destroyed.
    MergeEndPoint();
    if (CurrentStartPoint) CurrentStartPoint->ConnectedBars.emplace_back(CurrentBar);
    if (CurrentEndPoint) CurrentEndPoint->ConnectedBars.emplace_back(CurrentBar);
    ConnectJoints();
    last = Joining{CurrentBar, CurrentStartPoint, CurrentEndPoint, budget};
    const bool carbon = CurrentBar->gameObject()->tag == "Carbon";
    if (budget && myGameManager) myGameManager->UpdateBudget(CurrentBar->actualCost, carbon);
    // Only a gem bar that was paid for strengthens the deck, or rejected ones would do it free.
    if (budget && carbon) Strengthen(CurrentEndPoint.Get());
    if (IsRoad(CurrentBar.Get()))
        if (auto* deck = CurrentBar->GetComponent<sizeControl>()) {
            deck->SizeDeck();
            deck->active = false;
        }
    can_back_motion = true;
    ShowUndo(true);
}

void BarCreator::MergeEndPoint() {
    if (!CurrentEndPoint) return;
    const Vec2 k = CurrentEndPoint->transform()->position().XY();
    const auto known = GameManager::AllPoints.find(k);
    if (known != GameManager::AllPoints.end() && known->second) {
        gameObject()->scene()->Destroy(CurrentEndPoint->gameObject());
        CurrentEndPoint = known->second;
    } else {
        GameManager::AllPoints[k] = CurrentEndPoint;
    }
}

void BarCreator::ConnectJoints() {
    engine::Transform& bar = *CurrentBar->transform();
    if (CurrentBar->StartJoint && CurrentStartPoint) {
        // Anchors are in the bar's own space, so its position and rotation must be final by now. A
        // road drawn from (3, 0) to (1, 0) and laid flat is centred at (2, 0): unscaled, its start
        // anchor is at x = 1 and its end anchor at x = -1.
        CurrentBar->StartJoint->SetAnchor(bar.InverseTransformPoint(Vec3(CurrentBar->StartPosition)).XY());
        CurrentBar->StartJoint->SetConnectedBody(CurrentStartPoint->rbd);
    }
    if (CurrentBar->EndJoint && CurrentEndPoint) {
        CurrentBar->EndJoint->SetAnchor(bar.InverseTransformPoint(CurrentEndPoint->transform()->position()).XY());
        CurrentBar->EndJoint->SetConnectedBody(CurrentEndPoint->rbd);
    }
}

void BarCreator::Strengthen(Point* end) {
    if (!end) return;
    // Collected before the new component is added, so the list holds the other gem bars and not
    // this one.
    const std::vector<Strengthening*> others = GemBars();
    auto* raised = CurrentBar->gameObject()->AddComponent<Strengthening>();
    for (const auto& bar : end->ConnectedBars) {
        if (!bar || bar->gameObject()->tag != "Road") continue;
        for (const auto& joint : {bar->StartJoint, bar->EndJoint})
            if (joint) raised->Raise(*joint, kStrengthened, others);
    }
}

std::vector<Strengthening*> BarCreator::GemBars() const {
    return barParent ? barParent->gameObject()->GetComponentsInChildren<Strengthening>() : std::vector<Strengthening*>{};
}

void BarCreator::DeleteCurrentBar() {
    if (CurrentBar) gameObject()->scene()->Destroy(CurrentBar->gameObject());
    CancelPoint(CurrentStartPoint.Get(), "Deleted1");
    CancelPoint(CurrentEndPoint.Get(), "Deleted2");
}

void BarCreator::CancelPoint(Point* point, const char* line) {
    // A start shared with other bars stays, and so does a point that is not Runtime, even when
    // bare.
    if (!point || !point->ConnectedBars.empty() || !point->Runtime) return;
    point->gameObject()->scene()->Destroy(point->gameObject());
    Forget(point);
    Log::Line(line);
}

// Only the point's own entry goes: another point may hold the cell.
void BarCreator::Forget(Point* point) {
    const auto it = GameManager::AllPoints.find(point->transform()->position().XY());
    if (it != GameManager::AllPoints.end() && it->second == point) GameManager::AllPoints.erase(it);
}

void BarCreator::StartRemoval() {
    // A count rather than a flag, as a second bar may be refused before the first is gone; Erase
    // waits for zero. The sequence gets last by value, so a later joining cannot change which bar
    // goes.
    ++removalsDue;
    StartSequence(help_fail(last));
}

// The rejected bar is the one taken away, even if another was joined in the meantime.
engine::Sequence BarCreator::help_fail(Joining rejected) {
    co_await engine::NextFrame{};
    --removalsDue;
    last = std::move(rejected);
    TakeBack();
}

void BarCreator::Back_Last_Motion() {
    if (!can_back_motion || BarCreationStarted) return;
    TakeBack();
}

void BarCreator::TakeBack() {
    TakeAway(last);
    // The bar's record stays in last, so clearing this flag is what stops a second undo from
    // refunding it again.
    can_back_motion = false;
    ShowUndo(false);
    Refund(last);
}

void BarCreator::Erase(Bar* bar) {
    if (!bar || BarCreationStarted || removalsDue > 0) return;
    // The points are gathered in map order, so start and end may be swapped, which TakeAway treats
    // alike. Nothing is freed inside the loop, because Forget erases from the map being walked.
    Joining j{bar, nullptr, nullptr, true};
    // Its two points are the registered ones that hold it.
    for (const auto& [at, point] : GameManager::AllPoints) {
        if (!point || std::find(point->ConnectedBars.begin(), point->ConnectedBars.end(), bar) == point->ConnectedBars.end())
            continue;
        (j.start ? j.end : j.start) = point;
    }
    // Otherwise the undo would still be offered and would pay for the same bar a second time.
    if (last.bar.Get() == bar) {
        can_back_motion = false;
        ShowUndo(false);
    }
    TakeAway(j);
    RefundOwn(*bar);
    TapSound();
}

// Destroy takes effect at the end of the frame, so the bar can still be read below and by the
// refunds that follow.
void BarCreator::TakeAway(const Joining& j) const {
    if (j.bar) {
        gameObject()->scene()->Destroy(j.bar->gameObject());
        Log::Line("Destroy " + j.bar->gameObject()->name);
    }
    // Both lists drop the bar before either point is tested, since FreeIfBare goes by an empty
    // list.
    RemoveFrom(j.start.Get(), j.bar.Get());
    RemoveFrom(j.end.Get(), j.bar.Get());
    FreeIfBare(j.start.Get());
    FreeIfBare(j.end.Get());
    // The strength a gem bar gave goes with it.
    if (const auto* raised = j.bar ? j.bar->GetComponent<Strengthening>() : nullptr) raised->Lower(GemBars());
}

void BarCreator::RemoveFrom(Point* point, const Bar* bar) {
    if (!point) return;
    auto& bars = point->ConnectedBars;
    const auto it = std::find(bars.rbegin(), bars.rend(), bar);
    // The search runs from the back, where the newest bars are. A reverse iterator's base lies one
    // element further on, hence the step: for [A, B, A] and A this erases index 2, not 0.
    if (it != bars.rend()) bars.erase(std::next(it).base());
}

// Authored anchors are static and stay even when bare, and so does the start of a drag.
void BarCreator::FreeIfBare(Point* point) const {
    if (!point || !point->ConnectedBars.empty() || !point->rbd) return;
    // A refused bar goes a frame after its release, when a new drag may already have begun at the
    // same point.
    if (BarCreationStarted && point == CurrentStartPoint.Get()) return;
    if (point->rbd->bodyType() == engine::RigidbodyType2D::Static) return;
    Forget(point);
    point->gameObject()->scene()->Destroy(point->gameObject());
}

// The eraser's refund is no payment: the undo still gives back the last one.
void BarCreator::RefundOwn(const Bar& bar) {
    GameManager* gm = GameManager::gameManager.Get();
    if (!gm) return;
    const bool gems = bar.gameObject()->tag == "Carbon";
    // Refund returns LastPrice for a bar that is not tagged Carbon, so the value has to survive
    // the payment made here.
    const float lastPaid = gm->LastPrice;
    gm->UpdateBudget(-bar.actualCost, gems);
    gm->LastPrice = lastPaid;
}

void BarCreator::Refund(const Joining& j) const {
    GameManager* gm = GameManager::gameManager.Get();
    if (!j.paid || !gm) return;
    if (j.bar && j.bar->gameObject()->tag == "Carbon")
        gm->UpdateBudget(-j.bar->actualCost, true);
    else
        gm->UpdateBudget(-gm->LastPrice, false);
}

}  // namespace game
