#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

// One level of the catalogue. The member order is also the order in the progress record.
struct Level {
    int id_level = 0;  // equals the level's position in the catalogue
    int budget = 0;
    int stars = 0;     // rating of the latest pass, 0 until passed
    float cam_size = 0;
    std::vector<engine::Ref<engine::GameObject>> vagons;  // wagon templates behind the locomotive
    bool lvl_passed = false;
    bool dop_points = false;  // shows the two additional anchor points
    bool lvl_open = false;
    bool curent_lvl = false;
};

}  // namespace game
