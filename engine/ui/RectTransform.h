#pragma once
#include "engine/math/Vec.h"
#include "engine/render/UiPainter.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class GameObject;

// Where an interface element lies: anchors in its parent's rectangle, a pivot, an offset
// from the anchors and a size beyond them. Sits beside the object's Transform, whose scale
// (about the pivot) applies and whose position does not.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // An element's rectangle on the screen in pixels (origin bottom-left), and how many
    // pixels one of its own units spans.
    struct Placement {
        ScreenRect rect;
        Vec2 unit{1, 1};
    };

    // Resolved through the parents up to the canvas; an object off any canvas gets the
    // whole screen at one pixel a unit.
    static Placement Resolve(const GameObject& obj);
    // An object placed in its parent's placement (cut to the safe area when it carries a
    // SafeArea): by its RectTransform, or over all of that rectangle when it has none.
    static Placement PlaceIn(const GameObject& obj, const Placement& parent);
    ScreenRect screenRect() const;
    // A distance in screen pixels as a change of anchoredPosition.
    Vec2 PixelsToUnits(Vec2 pixels) const;
    // The canvas this element is drawn on, or null.
    Canvas* canvas() const;

    Placement PlaceIn(const Placement& parent) const;

private:
    Placement ParentPlacement() const;
};

}  // namespace engine
