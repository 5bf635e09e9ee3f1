/*
 * Looks up the best cost of a list entry's level once at start and either writes it into the badge
 * or hides the badge.
 */
#include "game/levels/LevelBest.h"

#include <string>

#include "engine/platform/Prefs.h"
#include "game/levels/BestCosts.h"
#include "game/levels/Level_pref.h"
#include "game/ui/LocalisedTexts.h"

namespace game {

void LevelBest::Start() {
    const Level_pref* entry = GetComponent<Level_pref>();
    const BestCosts* costs = BestCosts::bestCosts.Get();
    // -1 stands for no cost, so a best of 0 is still shown.
    const int best = entry && entry->_open && costs ? costs->Best(entry->Level_numb) : -1;
    if (badge) badge->SetActive(best >= 0);
    if (best >= 0 && label)
        label->text = LocalisedTexts::For(engine::Prefs::GetString("Language")).Text("cost_best") + " " +
                      std::to_string(best) + "$";
}

}  // namespace game
