#include "game/share/RunSteps.h"

#include "game/levels/LevelManager.h"
#include "game/ui/UIManager.h"

namespace game {

void RunSteps::Awake() { runSteps = this; }

// A step is counted before it is taken while the run is undecided, so the count stops at the
// step in which the outcome fell, wherever in that step it fell.
void RunSteps::FixedUpdate() {
    const UIManager* ui = UIManager::uIManager.Get();
    const LevelManager* lm = LevelManager::levelManager.Get();
    if (ui && lm && ui->game_time && !lm->level_win && !lm->level_loss) ++steps;
}

}  // namespace game
