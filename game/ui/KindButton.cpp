#include "game/ui/KindButton.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Events.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/construction/Bar.h"
#include "game/construction/BarCreator.h"
#include "game/custom/CustomLevels.h"
#include "game/levels/BarKindUnlock.h"
#include "game/ui/LocalisedTexts.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Vec2;

namespace {

const LocalisedTexts& Texts() { return LocalisedTexts::For(engine::Prefs::GetString("Language")); }

// Prices and lengths are authored in whole units.
std::string Number(float v) { return std::to_string(std::lround(v)); }

}  // namespace

bool KindButton::Locked() const {
    const auto* button = GetComponent<engine::Button>();
    return button && !button->enabled();
}

void KindButton::Update() {
    if (lock && lock->activeSelf() != Locked()) lock->SetActive(Locked());
    const BarCreator* creator = BarCreator::barCreator.Get();
    const Bar* bar = nullptr;
    if (creator && kind >= 0 && size_t(kind) < creator->Bars.size() && creator->Bars[size_t(kind)])
        bar = creator->Bars[size_t(kind)]->GetComponent<Bar>();
    const bool held = pressedAt >= 0 && engine::Time::realtimeSinceStartup - pressedAt >= holdSeconds;
    if (bar && (held || Hovered()))
        ShowTip(*bar);
    else
        HideTip();
}

void KindButton::OnDisable() { HideTip(); }

// A mouse resting on the button, no button held; a finger lifted leaves the pointer where
// it was, which is no hover.
bool KindButton::Hovered() const {
    if (pressedAt >= 0 || engine::Input::GetMouseButton(0)) return false;
    const auto* events = engine::EventSystem::Current();
    if (!events) return false;
    const Vec2 at = events->pointerPosition(0);
    return !(at == still) && Over(at);
}

bool KindButton::Over(Vec2 screen) const {
    const auto* events = engine::EventSystem::Current();
    for (const engine::GameObject* hit = events ? events->Raycast(screen) : nullptr; hit;
         hit = hit->transform()->parent() ? hit->transform()->parent()->gameObject() : nullptr)
        if (hit == gameObject()) return true;
    return false;
}

void KindButton::OnPointerDown(const engine::PointerEventData& e) {
    pressedAt = engine::Time::realtimeSinceStartup;
    still = e.position;
}

void KindButton::OnPointerUp(const engine::PointerEventData& e) {
    pressedAt = -1;
    still = e.position;
    if (!Locked() || !Over(e.position) || !UIManager::uIManager) return;
    // Only the gem kind is locked in a level of one's own, and no level opens it there.
    if (CustomLevels::Chosen()) {
        UIManager::uIManager->Notification(Texts().Text("custom_no_gem_kind"));
        return;
    }
    const auto& from = BarKindUnlock::fromLevel;
    if (kind < 0 || size_t(kind) >= from.size()) return;
    UIManager::uIManager->Notification(Filled(Texts().Text("kind_opens"), std::to_string(from[size_t(kind)])));
}

std::string KindButton::Filled(const std::string& text, const std::string& value) {
    std::string out = text;
    const auto at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, value);
    return out;
}

// The card stands over the button; the gem kind is priced in gems, the others in money.
void KindButton::ShowTip(const Bar& bar) {
    if (!tip) return;
    const bool gems = bar.gameObject()->tag == "Carbon";
    if (tipCoin) tipCoin->SetActive(!gems);
    if (tipGem) tipGem->SetActive(gems);
    const std::string price = Number(-bar.Cost) + (gems ? "" : "$");
    if (tipPrice) tipPrice->text = Filled(Texts().Text("kind_price"), price);
    if (tipReach) tipReach->text = Filled(Texts().Text("kind_reach"), Number(bar.maxLenght));
    const auto* own = GetComponent<engine::RectTransform>();
    auto* card = tip->GetComponent<engine::RectTransform>();
    // Over the button's middle, and whole on the screen by the first button.
    if (own && card)
        card->anchoredPosition = {std::max(own->anchoredPosition.x + own->sizeDelta.x * (0.5f - own->pivot.x),
                                           card->sizeDelta.x / 2 + tipLift),
                                  own->anchoredPosition.y + own->sizeDelta.y * (1 - own->pivot.y) + tipLift};
    if (!tip->activeSelf()) tip->SetActive(true);
    showing = true;
}

void KindButton::HideTip() {
    if (!showing) return;
    showing = false;
    if (tip) tip->SetActive(false);
}

}  // namespace game
