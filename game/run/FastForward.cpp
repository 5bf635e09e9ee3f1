#include "game/run/FastForward.h"

#include "engine/time/Time.h"

namespace game {

void FastForward::Awake() {
    current = 0;
    Apply();
}

// A reload or the program's end leaves nothing running fast.
void FastForward::OnDestroy() { engine::Time::framesPerFrame = 1; }

void FastForward::NextSpeed() {
    if (speeds.empty()) return;
    current = (current + 1) % speeds.size();
    Apply();
}

void FastForward::Apply() {
    engine::Time::framesPerFrame = current < speeds.size() && speeds[current] > 0 ? speeds[current] : 1;
    if (label && current < labels.size()) label->text = labels[current];
}

}  // namespace game
