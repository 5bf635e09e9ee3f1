#pragma once
#include "engine/scene/Component.h"

namespace game {

// Shrinks its button a little while it is held down, at the same speed whatever the time
// scale.
class PressedBtn : public engine::Component {
public:
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void Update() override;

private:
    friend struct InterfaceTypes;
    bool pressed = false;
};

}  // namespace game
