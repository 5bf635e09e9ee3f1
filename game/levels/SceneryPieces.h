#pragma once
#include "engine/scene/GameObject.h"

namespace game {

// Two holders whose child i belongs to scenery i; only the pieces of one scenery show.
class SceneryPieces {
public:
    // The child count of the first holder decides; the second may have more children.
    static void ShowOnly(engine::GameObject* first, engine::GameObject* second, int scenery);
};

}  // namespace game
