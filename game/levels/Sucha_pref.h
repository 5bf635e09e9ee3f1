#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One tile of the scenery shop.
class Sucha_pref : public engine::Component {
public:
    int id = 0;
    int cost = 0;  // gems
    bool _open = false;
    bool cur_sucha = false;
    engine::Ref<engine::Image> Outline;
    engine::Ref<engine::Image> Sucha_img;
    engine::Ref<engine::Text> cost_txt;
    engine::Ref<engine::GameObject> _close_block;  // lock overlay of a tile not owned

    void Start() override;

    // Bound to the tile: chooses an owned scenery, or buys this one when the gems suffice.
    void Sucha_Tap();

private:
    void Choose();
    void TooFewGems();
    void Buy();
};

}  // namespace game
