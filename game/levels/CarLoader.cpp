/*
 * Swaps a car's slot objects for vehicle clones. Load counts the slots, PutVehicle picks an entry
 * for each, clones it at the slot's position under the car and gives it a random texture, and Load
 * then destroys the slots. The picking function is a parameter, so a caller can decide the
 * vehicles while the textures stay random.
 */
#include "game/levels/CarLoader.h"

#include "engine/platform/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/run/TesterItem.h"

namespace game {

using engine::GameObject;
using engine::Transform;

void CarLoader::Load(GameObject& car, const std::vector<Vehicle_Mat>& oneSlot,
                     const std::vector<Vehicle_Mat>& twoSlots, Pick pick) {
    Transform* xf = car.transform();
    const size_t slots = xf->childCount();
    if (slots != 1 && slots != 2) return;
    // Vehicles are appended after the slots, so the slot indices hold throughout.
    Transform* first = xf->GetChild(0);
    Transform* second = xf->GetChild(1);
    if (slots == 1) {
        PutVehicle(car, *first, oneSlot, pick);
    } else {
        PutVehicle(car, *first, twoSlots, pick);
        PutVehicle(car, *second, twoSlots, pick);
        // The slots go last because PutVehicle reads its slot's position.
        car.scene()->Destroy(second->gameObject());
    }
    car.scene()->Destroy(first->gameObject());
}

size_t CarLoader::RandomPick(const std::vector<Vehicle_Mat>& choices) {
    return size_t(engine::Random::Range(0, int(choices.size())));
}

void CarLoader::PutVehicle(GameObject& car, const Transform& slot, const std::vector<Vehicle_Mat>& choices, Pick pick) {
    // This test comes before the pick, so a picking function can count on at least one choice. The
    // slot is destroyed even when nothing was put in its place.
    if (choices.empty()) return;
    const Vehicle_Mat& chosen = choices[pick(choices)];
    if (!chosen.veh_prefab) return;
    GameObject* vehicle =
        car.scene()->Instantiate(*chosen.veh_prefab, slot.position(), engine::Quat::Identity(), car.transform());
    Transform* vx = vehicle->transform();
    const auto* item = vehicle->GetComponent<TesterItem>();
    // The clone keeps only its x from the slot. Height comes from its TesterItem, or 0 without
    // one, and z is centred on the car.
    vx->SetLocalPosition({vx->localPosition().x, item ? item->y_pos : 0.f, 0});
    if (chosen.textures.empty()) return;
    const auto& texture = chosen.textures[engine::Random::Range(0, int(chosen.textures.size()))];
    if (auto* mesh = vehicle->GetComponentInChildren<engine::MeshRenderer>(true)) mesh->material.mainTexture = texture;
}

}  // namespace game
