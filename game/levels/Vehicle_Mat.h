#pragma once
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

// A vehicle that can ride on a wagon, with the textures it may wear.
struct Vehicle_Mat {
    engine::Ref<engine::GameObject> veh_prefab;
    std::vector<std::shared_ptr<engine::Sprite>> textures;
};

}  // namespace game
