/*
 * Scrolls by changing the content's anchoredPosition.y, and every such change goes through
 * MoveContent, which keeps it within the span. During a drag the pointer events move the content
 * while Update measures its speed once a frame; after the release Update glides on with that
 * speed. Rectangles are compared in pixels, and distances become canvas units before they are
 * applied.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Input.h"
#include "engine/scene/Events.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
constexpr float kRestingSpeed = 1.f;  // canvas units a second
}

ScreenRect ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v->screenRect();
    return RectTransform::Resolve(*gameObject()).rect;
}

float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* c = content.Get();
    if (!c) return 1.f;
    const ScreenRect view = ViewRect(), r = c->screenRect();
    const float hidden = r.h - view.h;
    if (hidden <= 0) return 1.f;  // all of it shows
    // With a view of height 400 from y 100 and content of height 1000, 600 are hidden: a content
    // bottom at -500 gives 1, the top shown, and one at 100 gives 0.
    return (view.y - r.y) / hidden;
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
    RectTransform* c = content.Get();
    if (!c) return;
    const ScreenRect view = ViewRect(), r = c->screenRect();
    const float hidden = r.h - view.h;
    if (hidden <= 0) return;
    const float bottom = view.y - std::clamp(t, 0.f, 1.f) * hidden;
    MoveContent(c->PixelsToUnits({0, bottom - r.y}).y);
    // Otherwise a glide under way would carry the content off the position just set.
    speed = 0;
}

float ScrollRect::MoveContent(float units) {
    RectTransform* c = content.Get();
    if (!c) return 0;
    const ScreenRect view = ViewRect(), r = c->screenRect();
    const float hidden = r.h - view.h;
    if (hidden <= 0) return 0;
    // The content's bottom stays between hidden pixels below the view's bottom (top shown)
    // and the view's bottom (bottom shown).
    const float lo = c->PixelsToUnits({0, view.y - hidden - r.y}).y;
    const float hi = c->PixelsToUnits({0, view.y - r.y}).y;
    // A negative scale above the content swaps the two ends, and std::clamp needs them in order.
    const float moved = std::clamp(units, std::min(lo, hi), std::max(lo, hi));
    c->anchoredPosition.y += moved;
    return moved;
}

// The topmost element under the mouse is this one or lies inside it.
bool ScrollRect::UnderMouse() const {
    const EventSystem* events = EventSystem::Current();
    const GameObject* hit = events ? events->Raycast(Input::mousePosition()) : nullptr;
    for (const Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == gameObject()) return true;
    return false;
}

void ScrollRect::Update() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime;
    // A notch away from the player shows what lies above, as a drag down would.
    if (const float notches = Input::scrollDelta(); notches != 0 && !dragging && UnderMouse()) {
        MoveContent(-notches * wheelStep);
        speed = 0;
    }
    if (dragging) {
        // Measured on the content and not on the pointer, so a drag held against an end has speed
        // 0 and does not glide when let go.
        if (dt > 0) speed = (c->anchoredPosition.y - lastY) / dt;
        lastY = c->anchoredPosition.y;
        return;
    }
    if (speed == 0) {
        MoveContent(0);  // content that changed size comes back within its span
        return;
    }
    const float wanted = speed * dt;
    // An end counts as met when less than half of the wanted move was made: 3 of 10 units stops
    // the glide. With dt 0 both sides are 0 and the speed is kept.
    if (std::fabs(MoveContent(wanted)) < std::fabs(wanted) * 0.5f) speed = 0;  // met an end
    // Raising to dt makes the slowing independent of the frame rate: at 0.135, two steps of half a
    // second each leave about 0.367 of the speed, together 0.135.
    speed *= std::pow(decelerationRate, dt);
    if (std::fabs(speed) < kRestingSpeed) speed = 0;
}

// Dropping the drag as well means that later OnDrag calls do nothing until a new drag begins.
void ScrollRect::OnDisable() {
    dragging = false;
    speed = 0;
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    RectTransform* c = content.Get();
    if (e.button != 0 || !c) return;
    dragging = true;
    speed = 0;
    pointerStart = e.position.y;
    // Setting lastY here keeps the first measured speed from including movement before the drag.
    contentStart = lastY = c->anchoredPosition.y;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!dragging || !c) return;
    // Reckoned from the start of the drag, not from the last event: a pointer pulled 50 units past
    // an end must come back those 50 before the content moves again.
    const float target = contentStart + c->PixelsToUnits({0, e.position.y - pointerStart}).y;
    MoveContent(target - c->anchoredPosition.y);
}

void ScrollRect::OnEndDrag(const PointerEventData& e) {
    if (e.button != 0 || !dragging) return;
    dragging = false;
    if (!inertia) speed = 0;
}

}  // namespace engine
