#pragma once
#include "engine/scene/Component.h"

namespace game {

// On a reward button: asks the ads manager for a rewarded video for its item.
class rewarditem : public engine::Component {
public:
    void ShowReward(int i);
};

}  // namespace game
