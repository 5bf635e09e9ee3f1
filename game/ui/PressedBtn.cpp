#include "game/ui/PressedBtn.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kEasePerStep = 30.f;  // times the physics step: the share of the way per frame

}  // namespace

void PressedBtn::OnPointerDown(const engine::PointerEventData&) { pressed = true; }

void PressedBtn::OnPointerUp(const engine::PointerEventData&) { pressed = false; }

// The physics step is a fixed setting, so the easing does not stop with the time scale.
void PressedBtn::Update() {
    const float t = std::clamp(engine::Time::fixedDeltaTime * kEasePerStep, 0.f, 1.f);
    const float xy = pressed ? kPressedScale : 1.f;
    const engine::Vec3 target{xy, xy, 1.f};
    const engine::Vec3 s = transform()->localScale();
    if (s == target) return;
    transform()->SetLocalScale(s + (target - s) * t);
}

}  // namespace game
