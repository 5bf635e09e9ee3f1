#include "game/construction/BarCreator.h"

#include "engine/ui/Image.h"

namespace game {

void BarCreator::Awake() {
    barCreator = this;
    // Nothing to undo yet: the undo button starts dimmed.
    if (Back_Btn)
        if (auto* image = Back_Btn->GetComponent<engine::Image>()) image->color = {1, 1, 1, 100.f / 255.f};
}

}  // namespace game
