#pragma once
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// A train car: the locomotive, a wagon, a vehicle riding on a wagon or a menu car.
class TesterItem : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    bool Level_End = false;   // left the end zone
    bool check_pric = false;  // the coupling check is armed
    float y_pos = 0;          // height offset when the car or its cargo is placed
    float x_pos = 0;
    float period = 5;  // seconds between coupling checks

private:
    friend void RegisterRunTypes();
    float nextActionTime = 0;  // game clock of the next coupling check
};

}  // namespace game
