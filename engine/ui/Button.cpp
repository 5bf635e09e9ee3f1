/*
 * Turns pointer events into click actions and a tint. The handlers for button 0 keep the pressed
 * flag, and ApplyTint derives the colour from it and from interactable, on presses and releases
 * and again in each Update, so changes to the public fields show without a call.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Events.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Button::AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }

void Button::RemoveAllListeners() { listeners.clear(); }

void Button::Click() {
    if (isActiveAndEnabled() && interactable) InvokeOnClick();
}

void Button::InvokeOnClick() {
    // Copies: a click may rebind the button or destroy it.
    const auto calls = onClick;
    const auto code = listeners;
    for (const auto& call : calls) call.Invoke();
    for (const auto& fn : code) fn();
}

void Button::Update() { ApplyTint(); }

void Button::OnDisable() {
    // The event system skips disabled components, so a release would not clear the flag later.
    pressed = false;
    if (Graphic* g = Target()) g->tint = normalColor;
}

void Button::OnPointerDown(const PointerEventData& e) {
    if (e.button != 0 || !interactable) return;
    pressed = true;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData& e) {
    // Unlike the press, the release ignores interactable, so a button switched off while held does
    // not stay pressed.
    if (e.button != 0) return;
    pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData& e) {
    if (e.button == 0) Click();
}

Graphic* Button::Target() const { return targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>(); }

void Button::ApplyTint() {
    Graphic* g = Target();
    if (!g) return;
    g->tint = !interactable ? disabledColor : pressed ? pressedColor : normalColor;
}

}  // namespace engine
