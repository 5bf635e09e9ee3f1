#include "game/run/FastForward.h"

#include <cmath>
#include <optional>

#include "engine/time/Time.h"

namespace game {

void FastForward::Awake() {
    current = 0;
    Apply();
}

// A reload or the program's end leaves nothing running fast or slow.
void FastForward::OnDestroy() {
    engine::Time::framesPerFrame = 1;
    engine::Time::drawnFramesPerFrame = 1;
}

void FastForward::NextSpeed() {
    if (speeds.empty()) return;
    current = (current + 1) % speeds.size();
    Apply();
}

void FastForward::Faster() { StepTo(true); }
void FastForward::Slower() { StepTo(false); }

// The nearest authored speed beyond the present one that way, whatever the list's order.
void FastForward::StepTo(bool up) {
    const float now = Speed();
    std::optional<size_t> best;
    for (size_t i = 0; i < speeds.size(); ++i) {
        const float s = speeds[i];
        if (s <= 0 || (up ? s <= now : s >= now)) continue;
        if (!best || (up ? s < speeds[*best] : s > speeds[*best])) best = i;
    }
    if (!best) return;
    current = *best;
    Apply();
}

float FastForward::Speed() const {
    return current < speeds.size() && speeds[current] > 0 ? speeds[current] : 1.f;
}

void FastForward::Apply() {
    const float speed = Speed();
    engine::Time::framesPerFrame = speed >= 1 ? int(std::lround(speed)) : 1;
    engine::Time::drawnFramesPerFrame = speed < 1 ? int(std::lround(1 / speed)) : 1;
    if (label && current < labels.size()) label->text = labels[current];
}

}  // namespace game
