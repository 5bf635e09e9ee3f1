/*
 * Keeps one number and shows it as a fraction from 0 to 1 in the anchors of the fill and the
 * handle. A press and a drag take the same path through SetFromPointer, which reads the value
 * straight from the pointer's place on the track, so no drag state is stored.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Events.h"
#include "engine/scene/GameObject.h"

namespace engine {

float Slider::Clamped(float v) const {
    // The bounds are sorted because std::clamp needs them in order and minValue may be the larger.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    current = Clamped(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero; it shows as 0.
    if (maxValue == minValue) return 0.f;
    return std::clamp((value() - minValue) / (maxValue - minValue), 0.f, 1.f);
}

// From 10 to 20, a t of 0.25 gives 12.5, which wholeNumbers rounds to 13.
void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

// The range may change under the value; the fill keeps up.
void Slider::Update() { UpdateVisuals(); }

void Slider::OnPointerDown(const PointerEventData& e) { SetFromPointer(e); }

void Slider::OnBeginDrag(const PointerEventData& e) { SetFromPointer(e); }

void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e); }

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) fill->anchorMax.x = t;
    if (RectTransform* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

void Slider::SetFromPointer(const PointerEventData& e) {
    if (e.button != 0 || !interactable) return;
    // The fill's parent is the track the value runs along; without a fill, the slider.
    RectTransform* fill = fillRect.Get();
    // The fill itself will not do as the track, since its width changes with the value.
    Transform* track = fill && fill->transform()->parent() ? fill->transform()->parent() : transform();
    const ScreenRect r = RectTransform::Resolve(*track->gameObject()).rect;
    if (r.w <= 0) return;
    SetNormalizedValue((e.position.x - r.x) / r.w);
}

}  // namespace engine
