#include "game/run/TesterItem.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/menu/BackMenuTrain.h"
#include "game/run/RunLayers.h"
#include "game/run/RunReview.h"

namespace game {

void TesterItem::FixedUpdate() {
    // The locomotive pulls nothing behind its own coupling.
    if (gameObject()->name == "TRAIN1" || !check_pric) return;
    // The clock runs on across reloads while nextActionTime starts at 0 with the car, so
    // the first checks of a run come step after step until it has caught up.
    if (!(engine::Time::time > double(nextActionTime))) return;
    nextActionTime += period;
    // A broken coupling is a joint the physics has taken off the wagon.
    if (GetComponent<engine::HingeJoint2D>()) return;
    RunReview::Lose("coupling");
    check_pric = false;
}

void TesterItem::OnTriggerEnter2D(engine::Collider2D* other) {
    if (gameObject()->layer != RunLayers::kMenuCar || other->gameObject()->tag != "OffRed") return;
    if (BackMenuTrain* backdrop = BackMenuTrain::backMenuTrain.Get()) backdrop->CreateVagon();
}

}  // namespace game
