#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The run's speed control. Each press takes the next of the authored speeds, run as that
// many whole frames for every frame drawn, so the time scale stays as the run and the pause
// set it and a bridge meets the same end at every speed. Each load starts at the first speed.
class FastForward : public engine::Component {
public:
    std::vector<int> speeds{1, 2, 4};
    std::vector<std::string> labels{"1x", "2x", "4x"};
    engine::Ref<engine::Text> label;

    void Awake() override;
    void OnDestroy() override;
    void NextSpeed();

private:
    void Apply();
    size_t current = 0;
};

}  // namespace game
