#pragma once
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// A train car: the locomotive, a wagon, a vehicle riding on a wagon or a menu car. A wagon
// of the level's train watches its coupling; a menu car asks the backdrop for the next car.
class TesterItem : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    bool Level_End = false;   // left the end zone
    bool check_pric = false;  // the coupling check is armed
    float y_pos = 0;          // height offset when the car or its cargo is placed
    float x_pos = 0;
    float period = 5;  // seconds between coupling checks

    // Every physics step: the coupling check, once every period of game clock.
    void FixedUpdate() override;
    // A menu car reaching the water line calls for the next car.
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    friend void RegisterRunTypes();
    float nextActionTime = 0;  // game clock of the next coupling check
};

}  // namespace game
