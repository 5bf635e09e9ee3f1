#pragma once
#include <memory>

#include "engine/render/Sprite.h"

namespace game {

// One scenery as the shop sells it. The member order is also the order in the progress record.
struct Sucha {
    int id = 0;    // equals the scenery's position in the catalogue
    int cost = 0;  // gems
    std::shared_ptr<engine::Sprite> Active_sp;      // shop picture when owned
    std::shared_ptr<engine::Sprite> Non_Active_sp;  // shop picture when not owned
    bool _open = false;                             // owned
};

}  // namespace game
