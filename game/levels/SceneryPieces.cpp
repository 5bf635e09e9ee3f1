/*
 * Switches the children of two parallel holders on or off by index, so that one scenery shows.
 */
#include "game/levels/SceneryPieces.h"

#include "engine/scene/Transform.h"

namespace game {

void SceneryPieces::ShowOnly(engine::GameObject* first, engine::GameObject* second, int scenery) {
    if (!first) return;
    engine::Transform* a = first->transform();
    engine::Transform* b = second ? second->transform() : nullptr;
    for (size_t i = 0; i < a->childCount(); ++i) {
        // An index that matches no child, such as -1, switches off every piece of the first
        // holder.
        const bool on = int(i) == scenery;
        a->GetChild(i)->gameObject()->SetActive(on);
        if (engine::Transform* twin = b ? b->GetChild(i) : nullptr) twin->gameObject()->SetActive(on);
    }
}

}  // namespace game
