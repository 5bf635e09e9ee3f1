#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/BoundCall.h"
#include "engine/ui/ClickHandler.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A tappable element. A click runs the calls bound in scene data, then the listeners added
// by code. Its state tints the target graphic (by default the graphic on its own object)
// without touching that graphic's own colour.
class Button : public Component, public ClickHandler {
public:
    bool interactable = true;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Ref<Graphic> targetGraphic;
    std::vector<BoundCall> onClick;

    void AddListener(std::function<void()> listener);
    void RemoveAllListeners();
    // What a tap does: the click actions, if the button is enabled and interactable.
    void Click();
    // The click actions whatever the button's state (code asking for them directly).
    void InvokeOnClick();
    bool isPressed() const { return pressed; }

    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

private:
    Graphic* Target() const;
    void ApplyTint();
    std::vector<std::function<void()>> listeners;
    bool pressed = false;
};

}  // namespace engine
