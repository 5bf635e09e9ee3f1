#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace host {

// What the Crate template carries: a reference inside its own tree, re-pointed in each copy.
class HostCrate : public engine::Component {
public:
    engine::Ref<engine::GameObject> lid;
    int hits = 0;
};

}  // namespace host
