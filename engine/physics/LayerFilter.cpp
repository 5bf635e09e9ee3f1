/*
 * Finds the two colliders through their fixtures' user data and looks up their objects' current
 * layers in the settings; a fixture without a collider is let through.
 */
#include "engine/physics/LayerFilter.h"

#include <box2d/b2_fixture.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    auto* ca = reinterpret_cast<Collider2D*>(a->GetUserData().pointer);
    auto* cb = reinterpret_cast<Collider2D*>(b->GetUserData().pointer);
    if (!ca || !cb) return true;
    return settings.Collides(ca->gameObject()->layer, cb->gameObject()->layer);
}

}  // namespace engine
