/*
 * Moves its object each physics step by speed times dir, turned by its rotation.
 */
#include "game/menu/GoVagonMenu.h"

#include "engine/scene/Transform.h"

namespace game {

void GoVagonMenu::FixedUpdate() {
    engine::Transform* t = transform();
    t->Translate(t->rotation() * engine::Vec3{speed * dir.x, speed * dir.y, 0});
}

}  // namespace game
