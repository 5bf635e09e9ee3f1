#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The player's best cost on an open entry of the level list, beside its Level_pref.
class LevelBest : public engine::Component {
public:
    engine::Ref<engine::GameObject> badge;  // hidden on locked entries and levels never passed
    engine::Ref<engine::Text> label;

    // After the list has set the entry's level and lock.
    void Start() override;
};

}  // namespace game
