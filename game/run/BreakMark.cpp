/*
 * Places, pulses and hides the mark of a break.
 */
#include "game/run/BreakMark.h"

#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

void BreakMark::Awake() { size = transform()->localScale(); }

void BreakMark::Update() {
    const double phase = 2.0 * std::numbers::pi * beatsPerSecond * engine::Time::unscaledTime;
    // The scale is worked out from the stored size, so beats don't add up. A beat of 0.12 swings
    // it between 0.88 and 1.12 times that size.
    transform()->SetLocalScale(size * (1.f + beat * float(std::sin(phase))));
}

void BreakMark::Show(engine::Vec2 at) {
    const float depth = transform()->position().z;
    transform()->SetPosition({at.x, at.y, depth});
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void BreakMark::Hide() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

}  // namespace game
