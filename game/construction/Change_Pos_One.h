#pragma once
#include "engine/scene/Component.h"

namespace game {

// Keeps an authored object on the one-unit grid whenever it is moved.
class Change_Pos_One : public engine::Component {
public:
    bool Runtime = false;  // when set, the object is left where it is

    // Snaps after a move, in the game and in the scene check.
    void Update() override;
    void EditorUpdate() override;

private:
    void Snap();
};

}  // namespace game
