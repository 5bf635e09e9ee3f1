#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One entry of the level list.
class Level_pref : public engine::Component {
public:
    engine::Ref<engine::Text> Level_numb_txt;
    int Level_numb = 0;
    int star_count = 0;
    bool _passed = false;
    bool _open = false;
    bool curent_lvl = false;
    engine::Ref<engine::Image> Outline;
    engine::Ref<engine::Image> Sucha_img;
    engine::Ref<engine::GameObject> Star_Parent;
    engine::Ref<engine::GameObject> Star_To_Open;
    engine::Ref<engine::Button> Choose_btn;
    std::vector<engine::Ref<engine::Image>> Stars;

    // Makes this level the current one; the reload builds it.
    void ChooseLvl();
};

}  // namespace game
