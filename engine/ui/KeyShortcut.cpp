/*
 * Turns a key press into a click, a list of calls or the end of the program, once a raycast at the
 * button's centre shows that a tap would reach it.
 */
#include "engine/ui/KeyShortcut.h"

#include "engine/platform/Engine.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Walks up from the hit, so a label inside the button counts as the button; a null hit gives
// false.
bool WithinOrSelf(const GameObject* hit, const GameObject& of) {
    for (const Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == &of) return true;
    return false;
}
}  // namespace

bool KeyShortcut::Tappable(const Button& b) {
    const GameObject& obj = *b.gameObject();
    if (!b.isActiveAndEnabled() || !b.interactable) return false;
    const auto* events = EventSystem::Current();
    const ScreenRect r = RectTransform::Resolve(obj).rect;
    return events && WithinOrSelf(events->Raycast({r.x + r.w / 2, r.y + r.h / 2}), obj);
}

void KeyShortcut::Update() {
    if (!button || !Input::KeyPressed(key, ctrl) || !Tappable(*button)) return;
    // Taken only after all the checks have passed, so a shortcut whose button is covered leaves
    // the press to others.
    Input::TakeKey(key, ctrl);
    if (quit) {
        Engine::Current().RequestQuit();
    } else if (!onKey.empty()) {
        const auto calls = onKey;  // a call may take this shortcut away
        for (const BoundCall& call : calls) call.Invoke();
    } else {
        button->Click();
    }
}

}  // namespace engine
