#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

// Shows its card while the screen is narrower than the layout allows (a portrait or very
// narrow window) and hides it again once the screen is wide enough. The card is expected to
// cover the screen and take its presses.
class AspectGate : public Component {
public:
    Ref<GameObject> card;
    float minAspect = 4.f / 3.f;  // width over height

    void Update() override;
};

}  // namespace engine
