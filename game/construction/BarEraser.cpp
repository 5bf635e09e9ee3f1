/*
 * Picks the joined bar closest to a screen point and hands it to BarCreator::Erase, which does the
 * removal and refund and ignores a null. Toggle and Disarm change the armed state and repaint the
 * toolbar to match. Tap does not test armed itself, so its caller must.
 */
#include "game/construction/BarEraser.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "game/construction/BarCreator.h"
#include "game/construction/ConstructionArea.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Vec2;

namespace {

const engine::Color kArmed{0, 1, 0, 1};  // as the chosen kind's button
const engine::Color kIdle{1, 1, 1, 1};

// The nearest place is kept within the segment: for p (5, 1), a (0, 0) and b (4, 0) the share
// 20/16 is clamped to 1, so the distance is taken from (4, 0), about 1.41. A segment of no length
// uses a and avoids dividing by zero.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float along = ab.SqrLength() > 0 ? std::clamp(Vec2::Dot(p - a, ab) / ab.SqrLength(), 0.f, 1.f) : 0.f;
    return Vec2::Distance(p, a + ab * along);
}

void Paint(const engine::Button* button, engine::Color c) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->color = c;
}

// Over the build view itself, not over a button or a panel lying on it.
bool OverBuildView(Vec2 screen) {
    const auto* events = engine::EventSystem::Current();
    const engine::GameObject* hit = events ? events->Raycast(screen) : nullptr;
    return hit && hit->GetComponent<ConstructionArea>();
}

}  // namespace

void BarEraser::Awake() { barEraser = this; }

void BarEraser::Update() {
    if (!button || !engine::KeyShortcut::Tappable(*button)) return;
    const Vec2 mouse = engine::Input::mousePosition();
    // The key is asked for last, so it is not taken while the mouse is over a button or panel.
    if (!OverBuildView(mouse) || !engine::Input::TakeKey("Delete")) return;
    if (BarCreator* creator = BarCreator::barCreator.Get()) creator->Erase(BarAt(mouse));
}

void BarEraser::Toggle() {
    armed = !armed;
    BarCreator* creator = BarCreator::barCreator.Get();
    // Erase does nothing while a bar is being drawn, so a drag left open would make the eraser
    // useless.
    if (creator) creator->CancelDrag();
    ShowArmed();
    // Disarmed, the toolbar shows the kind that is drawn again.
    if (armed || !creator || !UIManager::uIManager) return;
    const auto& kinds = creator->Bars;
    const auto chosen = std::find(kinds.begin(), kinds.end(), creator->BarToInstantiate);
    if (chosen != kinds.end()) UIManager::uIManager->ChangeBar(int(chosen - kinds.begin()));
}

void BarEraser::Disarm() {
    armed = false;
    ShowArmed();
}

void BarEraser::ShowArmed() const {
    Paint(button.Get(), armed ? kArmed : kIdle);
    if (!armed || !UIManager::uIManager) return;
    // No kind is drawn while the eraser is in hand; locked kinds keep their grey.
    for (const auto& kind : UIManager::uIManager->BarButtons)
        if (kind && kind->enabled()) Paint(kind.Get(), kIdle);
}

void BarEraser::Tap(Vec2 screen) const {
    if (BarCreator* creator = BarCreator::barCreator.Get()) creator->Erase(BarAt(screen));
}

Bar* BarEraser::BarAt(Vec2 screen) const {
    const BarCreator* creator = BarCreator::barCreator.Get();
    const engine::Camera* cam = engine::Camera::main();
    if (!creator || !creator->barParent || !cam) return nullptr;
    const Vec2 p = cam->ScreenToWorldPoint({screen.x, screen.y, 0}).XY();
    Bar* nearest = nullptr;
    // Starting from reach leaves farther bars out; on a tie the later child wins.
    float best = reach;
    for (const engine::Transform* child : creator->barParent->Children()) {
        Bar* bar = child->gameObject()->GetComponent<Bar>();
        if (!bar || !bar->barSpriteRenderer) continue;
        const Vec2 mid = child->position().XY();
        // Half the sprite's width along the bar's own axis: a level bar at (2, 0) with width 4
        // spans (0, 0) to (4, 0).
        const Vec2 half = child->right().XY() * (bar->barSpriteRenderer->size.x / 2);
        const float d = DistanceToSegment(p, mid - half, mid + half);
        if (d <= best) {
            best = d;
            nearest = bar;
        }
    }
    return nearest;
}

}  // namespace game
