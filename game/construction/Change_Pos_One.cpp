/*
 * Routes the game and editor updates to one snap that Runtime switches off.
 */
#include "game/construction/Change_Pos_One.h"

#include "game/construction/GridSnap.h"

namespace game {

void Change_Pos_One::Update() { Snap(); }

void Change_Pos_One::EditorUpdate() { Snap(); }

void Change_Pos_One::Snap() {
    if (!Runtime) GridSnap::SnapIfMoved(*transform());
}

}  // namespace game
