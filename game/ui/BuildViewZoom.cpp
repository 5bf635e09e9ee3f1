/*
 * Zooms and pans an orthographic camera from the wheel, a right-button drag or two fingers. The
 * pointer events only note what is held and where; Update compares that with the present positions
 * each frame and moves the camera. Zooming and panning both end in KeepInFrame, which holds the
 * view around homePose when one is set.
 */
#include "game/ui/BuildViewZoom.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Input.h"
#include "engine/scene/Events.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "game/levels/LevelManager.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr int kSecondary = 1;

Vec2 Pointer(int id) {
    auto* events = engine::EventSystem::Current();
    return events ? events->pointerPosition(id) : engine::Input::mousePosition();
}
}  // namespace

// A level size that is not positive gives way to the camera's present size, or 0 without a camera.
float BuildViewZoom::LevelSize() const {
    const LevelManager* lm = LevelManager::levelManager.Get();
    return lm && lm->Cur_cam_size > 0 ? lm->Cur_cam_size : (cam ? cam->orthographicSize : 0);
}

void BuildViewZoom::Update() {
    if (!cam) return;
    const float notches = engine::Input::scrollDelta();
    auto* events = engine::EventSystem::Current();
    const Vec2 mouse = engine::Input::mousePosition();
    // The wheel counts only while this element is the one under the mouse. With wheelStep 0.1 one
    // notch multiplies the size by 0.9, and a notch back divides by 0.9, so the two cancel.
    if (notches != 0 && events && events->Raycast(mouse) == gameObject())
        ZoomAt(mouse, std::pow(1 - wheelStep, notches));
    if (mousePanning) {
        const Vec2 now = Pointer(0);
        PanBy(panFrom, now);
        panFrom = now;
    }
    if (fingers.size() == 2) FollowFingers();
}

// The two fingers' middle pans, their spread zooms around it.
void BuildViewZoom::FollowFingers() {
    const Vec2 a0 = fingers.begin()->second, b0 = fingers.rbegin()->second;
    const Vec2 a1 = Pointer(fingers.begin()->first), b1 = Pointer(fingers.rbegin()->first);
    const Vec2 mid0 = (a0 + b0) * 0.5f, mid1 = (a1 + b1) * 0.5f;
    // The pan comes first: it brings the world point from under the old middle to the new one, and
    // the zoom then holds it there.
    PanBy(mid0, mid1);
    const float spread0 = (b0 - a0).Length(), spread1 = (b1 - a1).Length();
    // Fingers at one spot have no spread to divide by. A spread growing from 100 to 200 gives 0.5,
    // half the camera size.
    if (spread0 > 0 && spread1 > 0) ZoomAt(mid1, spread0 / spread1);
    fingers.begin()->second = a1;
    fingers.rbegin()->second = b1;
}

void BuildViewZoom::OnPointerDown(const engine::PointerEventData& e) {
    if (e.button == kSecondary) {
        mousePanning = true;
        panFrom = e.position;
        return;
    }
    // A third finger is ignored, since FollowFingers works on the first and last entries of a map
    // of exactly two.
    if (e.button != 0 || fingers.size() >= 2) return;
    fingers[e.pointerId] = e.position;
}

void BuildViewZoom::OnPointerUp(const engine::PointerEventData& e) {
    if (e.button == kSecondary) mousePanning = false;
    else fingers.erase(e.pointerId);
}

void BuildViewZoom::Unzoom() {
    if (!cam) return;
    // At full size KeepInFrame has no room to spare, so it also brings the camera back to
    // homePose.
    cam->orthographicSize = LevelSize();
    KeepInFrame();
}

// The world point under the pointer stays under it.
void BuildViewZoom::ZoomAt(Vec2 screen, float factor) {
    const float full = LevelSize();
    const Vec3 before = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    // For a level size of 6 and closest 0.5 the size stays within 3 and 6; closest must not exceed
    // 1, or the clamp's bounds would cross.
    cam->orthographicSize = std::clamp(cam->orthographicSize * factor, full * closest, full);
    const Vec3 after = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    engine::Transform& t = *cam->transform();
    t.SetPosition(t.position() + Vec3{before.x - after.x, before.y - after.y, 0});
    KeepInFrame();
}

void BuildViewZoom::PanBy(Vec2 fromScreen, Vec2 toScreen) {
    const Vec3 from = cam->ScreenToWorldPoint({fromScreen.x, fromScreen.y, 0});
    const Vec3 to = cam->ScreenToWorldPoint({toScreen.x, toScreen.y, 0});
    engine::Transform& t = *cam->transform();
    t.SetPosition(t.position() + Vec3{from.x - to.x, from.y - to.y, 0});
    KeepInFrame();
}

// The zoomed view stays inside the level's unzoomed one.
void BuildViewZoom::KeepInFrame() {
    if (!homePose) return;
    // The room to move is what the zoom has freed: level size 6 and camera size 4 leave 2 up and
    // down, and at aspect 1.5, 3 to each side.
    const float spareY = std::max(0.f, LevelSize() - cam->orthographicSize);
    const float spareX = spareY * cam->aspect();
    const Vec3 home = homePose->transform()->position();
    engine::Transform& t = *cam->transform();
    const Vec3 p = t.position();
    t.SetPosition({std::clamp(p.x, home.x - spareX, home.x + spareX), std::clamp(p.y, home.y - spareY, home.y + spareY),
                   p.z});
}

}  // namespace game
