#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/levels/Vehicle_Mat.h"

namespace game {

// Puts random vehicles on a freshly cloned car. A car's children are its load slots: one
// slot takes a vehicle from the one-slot list, two slots take one each from the two-slot
// list; the slot objects then go. Any other number of children leaves the car as it is.
class CarLoader {
public:
    // Which of a slot's choices it takes (an index into them).
    using Pick = size_t (*)(const std::vector<Vehicle_Mat>& choices);

    static void Load(engine::GameObject& car, const std::vector<Vehicle_Mat>& oneSlot,
                     const std::vector<Vehicle_Mat>& twoSlots, Pick pick = RandomPick);
    static size_t RandomPick(const std::vector<Vehicle_Mat>& choices);

private:
    static void PutVehicle(engine::GameObject& car, const engine::Transform& slot,
                           const std::vector<Vehicle_Mat>& choices, Pick pick);
};

}  // namespace game
