#pragma once
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Vertical scrolling of a content element taller than its viewport. Dragging moves the
// content with the pointer; let go, it glides on and slows down. The content never leaves
// the viewport's span. The mouse wheel over it moves the content as a drag would. While
// disabled it stands still and ignores drags and the wheel.
class ScrollRect : public Component, public DragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this element
    bool inertia = true;
    float decelerationRate = 0.135f;  // the part of the speed left after one second
    float wheelStep = 100;            // canvas units one wheel notch moves the content

    // 1 shows the top of the content, 0 its bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t);
    // Canvas units a second, up positive.
    float velocity() const { return speed; }

    void Update() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

private:
    ScreenRect ViewRect() const;
    bool UnderMouse() const;
    // Moves the content up by that many of its units, kept within its span; returns the
    // move made.
    float MoveContent(float units);
    bool dragging = false;
    float pointerStart = 0;   // pixels
    float contentStart = 0;   // anchoredPosition.y at the press
    float lastY = 0;          // anchoredPosition.y a frame ago, for the drag's speed
    float speed = 0;
};

}  // namespace engine
