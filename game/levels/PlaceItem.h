#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

// The assets of one scenery, indexed like the scenery catalogue.
struct PlaceItem {
    engine::Ref<engine::GameObject> Active_road;  // the road-bar template of this scenery
    engine::Material back_such;                   // background mesh, in the level and the menu
    std::shared_ptr<engine::Sprite> back_sp;      // background gradient picture
    std::shared_ptr<engine::Sprite> road_sp;      // road picture of the interface
};

}  // namespace game
