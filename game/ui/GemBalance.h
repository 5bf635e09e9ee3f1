#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The gems left, shown in build mode beside the money: the gem kind is paid from them.
class GemBalance : public engine::Component {
public:
    engine::Ref<engine::Text> label;

    void OnEnable() override;
    void Update() override;

private:
    void Show();
    int shown = 0;
    bool written = false;
};

}  // namespace game
