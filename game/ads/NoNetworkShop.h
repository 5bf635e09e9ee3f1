#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

// The shop's gems item where the build has no advertising network: no video could pay, so
// its button goes and a line says where gems come from instead.
class NoNetworkShop : public engine::Component {
public:
    engine::Ref<engine::GameObject> video;  // the rewarded-video button
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::GameObject> note;   // where gems come from

    // Each time the shop opens.
    void OnEnable() override;
};

}  // namespace game
