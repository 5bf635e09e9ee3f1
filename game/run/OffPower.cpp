/*
 * Zeroes the assigned force on contact with a tagged collider; without one, nothing happens.
 */
#include "game/run/OffPower.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace game {

void OffPower::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other->gameObject()->tag == "OffPower" && const_force) const_force->force = {0, 0};
}

}  // namespace game
