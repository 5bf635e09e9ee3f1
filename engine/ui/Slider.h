#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A horizontal value picker from minValue (left) to maxValue (right). The fill's right edge
// (its anchorMax.x) and the handle follow the value; pressing or dragging on the slider sets
// the value under the pointer.
class Slider : public Component, public DragHandler {
public:
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    // Always within the range (and whole when asked), even after the range changed.
    float value() const { return Clamped(current); }
    void SetValue(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void Update() override;
    void OnPointerDown(const PointerEventData& e) override;
    bool UsesDragThreshold() const override { return false; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData&) override {}

private:
    float Clamped(float v) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& e);
    float current = 0.f;
};

}  // namespace engine
