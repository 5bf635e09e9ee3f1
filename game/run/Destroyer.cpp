/*
 * Destroys objects on trigger contact, where the layer and the direction of crossing decide
 * together which ones go.
 */
#include "game/run/Destroyer.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/run/RunLayers.h"

namespace game {

namespace {

void RemoveOnLayer(engine::Collider2D* other, int layer) {
    engine::GameObject* obj = other->gameObject();
    // Objects on other layers pass through, so a bar touching the zone stays.
    if (obj->layer == layer) obj->scene()->Destroy(obj);
}

}  // namespace

void Destroyer::OnTriggerEnter2D(engine::Collider2D* other) { RemoveOnLayer(other, RunLayers::kTrainCar); }

void Destroyer::OnTriggerExit2D(engine::Collider2D* other) { RemoveOnLayer(other, RunLayers::kMenuCar); }

}  // namespace game
