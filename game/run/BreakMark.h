#pragma once
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace game {

// The burst drawn where the first joint of a run broke: shown from the break to the run's
// end, and again in build mode over the bridge being mended. It beats gently on the real
// clock, so it catches the eye also while time stands still in build mode.
class BreakMark : public engine::Component {
public:
    float beat = 0.12f;   // share of its size it grows and shrinks by
    float beatsPerSecond = 1.5f;

    void Awake() override;
    void Update() override;

    void Show(engine::Vec2 at);
    void Hide();

private:
    engine::Vec3 size{1, 1, 1};  // as authored
};

}  // namespace game
