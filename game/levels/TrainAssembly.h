#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/levels/Vehicle_Mat.h"

namespace game {

// Puts a level's train together under the train holder: wagons behind the last car, their
// couplings, the locomotive's push and the couplings' strength from the counted masses.
class TrainAssembly {
public:
    // The first wagon stands farther behind the locomotive than the wagons behind it.
    static constexpr float kFirstGap = 3.45f;
    static constexpr float kGap = 3.15f;

    // Clones the wagon as the last car of the holder, gap units behind the car before it,
    // loads it with the vehicles CargoDraw picks and couples it to that car.
    static engine::GameObject* AppendWagon(const engine::GameObject& wagon, engine::GameObject& holder, float gap,
                                           const std::vector<Vehicle_Mat>& oneSlot,
                                           const std::vector<Vehicle_Mat>& twoSlots);
    // Each car's body plus the bodies of its own children (load slots still waiting for
    // their destruction count too).
    static float CountedMass(const engine::GameObject& holder);
    // The push is 4 × mass + 100; every coupling holds 300 more than that.
    static void SetStrengths(engine::GameObject& holder, engine::GameObject* locomotive);
    // The train waits, push and all, through the menu and build mode; the run releases it.
    static void HoldStill(engine::GameObject& holder);
};

}  // namespace game
