/*
 * Stores the entry's level number as CurLevel before reloading scene 0, which needs it.
 */
#include "game/levels/Level_pref.h"

#include "engine/platform/Engine.h"
#include "engine/platform/Prefs.h"

namespace game {

void Level_pref::ChooseLvl() {
    engine::Prefs::SetInt("CurLevel", Level_numb);
    engine::Engine::Current().LoadScene(0);
}

}  // namespace game
