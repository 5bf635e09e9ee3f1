#pragma once
#include "engine/scene/Component.h"

namespace game {

// The screen element over the build view that takes the presses meant for building. It
// hands them to the registered bar creator, which lives outside the build view because
// level construction needs it before build mode first opens.
class ConstructionArea : public engine::Component {
public:
    // Presses and releases on the area go on to BarCreator.
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
};

}  // namespace game
