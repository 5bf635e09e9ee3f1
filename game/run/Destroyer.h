#pragma once
#include "engine/scene/Component.h"

namespace game {

// The removal zone: takes away train cars that enter it and menu cars that leave it.
class Destroyer : public engine::Component {
public:
    // A level's car runs into it at the far end of the track.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // A menu car has driven out of the backdrop's view.
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace game
