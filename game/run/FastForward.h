#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The run's speed control. Each press takes the next of the authored speeds; a speed of 2 or
// more runs that many whole frames for every frame drawn, a speed below 1 one whole frame
// every 1/speed frames drawn. The time scale stays as the run and the pause set it, and the
// frames are those of 1x, so a bridge meets the same end at every speed. Faster and Slower
// step to the next speed up or down, stopping at the ends. Each load starts at the first speed.
class FastForward : public engine::Component {
public:
    std::vector<float> speeds{1, 2, 4, 0.5f};
    std::vector<std::string> labels{"1x", "2x", "4x", "½x"};
    engine::Ref<engine::Text> label;

    void Awake() override;
    void OnDestroy() override;
    void NextSpeed();
    void Faster();
    void Slower();

private:
    void Apply();
    void StepTo(bool up);
    float Speed() const;
    size_t current = 0;
};

}  // namespace game
