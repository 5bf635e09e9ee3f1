/*
 * Turns anchors, pivot, offset and size into a pixel rectangle: the walk goes up to the nearest
 * canvas or the last parent, then each level is placed in the one above it on the way back.
 * Nothing is cached, so each query repeats the walk and sees changes at once. Code already walking
 * down the tree can hand the parent's placement to PlaceIn and spare that.
 */
#include "engine/ui/RectTransform.h"

#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"

namespace engine {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

RectTransform::Placement WholeScreen(float unit) {
    return {{0, 0, float(Input::screenWidth), float(Input::screenHeight)}, {unit, unit}};
}

}  // namespace

RectTransform::Placement RectTransform::Resolve(const GameObject& obj) {
    // A canvas always spans the screen, nested or not: it is the root of its own tree.
    if (auto* c = obj.GetComponent<Canvas>()) return WholeScreen(c->scaleFactor());
    Transform* parent = obj.transform()->parent();
    return PlaceIn(obj, parent ? Resolve(*parent->gameObject()) : WholeScreen(1));
}

RectTransform::Placement RectTransform::PlaceIn(const GameObject& obj, const Placement& parent) {
    if (obj.GetComponent<Canvas>()) return Resolve(obj);
    Placement within = parent;
    // Only the rectangle is cut; the unit stays, so sizes inside do not shrink.
    if (obj.GetComponent<SafeArea>()) within.rect = SafeArea::Cut(parent.rect);
    auto* rt = obj.GetComponent<RectTransform>();
    return rt ? rt->PlaceIn(within) : within;
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
    const Vec2 origin{parent.rect.x, parent.rect.y};
    const Vec2 extent{parent.rect.w, parent.rect.h};
    const Vec2 lo = origin + Mul(anchorMin, extent);
    const Vec2 hi = origin + Mul(anchorMax, extent);
    const Vec3 s = transform() ? transform()->localScale() : Vec3{1, 1, 1};
    const Vec2 scale{s.x, s.y};
    // In an 800 by 600 parent at (0, 0) with unit 2, centred anchors and an offset of (10, 0) put
    // the pivot at (420, 300). A size of 100 by 100 then spans 200 pixels, and a centred pivot
    // gives the corner (320, 200).
    const Vec2 pivotAt = lo + Mul(hi - lo, pivot) + Mul(anchoredPosition, parent.unit);
    // With anchors apart, sizeDelta is added to the span between them. The scale comes last and
    // the corner is measured back from the pivot, so scaling leaves the pivot in place.
    const Vec2 own = Mul(hi - lo + Mul(sizeDelta, parent.unit), scale);
    const Vec2 corner = pivotAt - Mul(own, pivot);
    return {{corner.x, corner.y, own.x, own.y}, Mul(parent.unit, scale)};
}

RectTransform::Placement RectTransform::ParentPlacement() const {
    Transform* parent = transform() ? transform()->parent() : nullptr;
    return parent ? Resolve(*parent->gameObject()) : WholeScreen(1);
}

ScreenRect RectTransform::screenRect() const {
    return gameObject() ? Resolve(*gameObject()).rect : ScreenRect{};
}

Vec2 RectTransform::PixelsToUnits(Vec2 pixels) const {
    // The parent's unit, since anchoredPosition is not affected by the element's own scale.
    const Vec2 unit = ParentPlacement().unit;
    return {unit.x != 0 ? pixels.x / unit.x : 0, unit.y != 0 ? pixels.y / unit.y : 0};
}

Canvas* RectTransform::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

}  // namespace engine
