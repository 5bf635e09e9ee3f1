/*
 * Waits for the level to be won, works out what the bridge cost, fills the win panel and keeps the
 * cost if it is the player's lowest. The costs are read once in Awake, held in memory and written
 * back whole when one improves.
 */
#include "game/levels/BestCosts.h"

#include <string>

#include "engine/platform/Prefs.h"
#include "game/construction/BarCreator.h"
#include "game/core/GameManager.h"
#include "game/levels/KnownCost.h"
#include "game/levels/LevelManager.h"
#include "game/ui/LocalisedTexts.h"

namespace game {

namespace {

void Write(const engine::Ref<engine::Text>& text, const std::string& key, int cost) {
    if (text) text->text = LocalisedTexts::For(engine::Prefs::GetString("Language")).Text(key) + " " +
                           std::to_string(cost) + "$";
}

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

void BestCosts::Awake() {
    bestCosts = this;
    costs = BestCostFile::Read();
}

void BestCosts::Update() {
    const LevelManager* lm = LevelManager::levelManager.Get();
    // passShown lets one pass through per component, even while level_win stays true.
    if (passShown || !lm || !lm->level_win) return;
    passShown = true;
    ShowPass(lm->Cur_Level);
}

int BestCosts::Best(int level) const {
    const auto it = costs.find(level);
    return it != costs.end() ? it->second : -1;
}

void BestCosts::ShowPass(int level) {
    const GameManager* gm = GameManager::gameManager.Get();
    if (!gm) return;
    lastCost = KnownCost::Spent(gm->LevelBudget, gm->CurrentBudget);
    // A level of the player's own has no known cost and keeps no best: only what it cost.
    if (level < 0) {
        Write(playerCost, "cost_yours", lastCost);
        Show(knownPill, false);
        Show(newBest, false);
        return;
    }
    const BarCreator* creator = BarCreator::barCreator.Get();
    // Without a bar creator or a known cost this is -1, which hides the pill below.
    known = creator ? KnownCost::Of(level, gm->LevelBudget, creator->Bars).value_or(-1) : -1;
    Write(playerCost, "cost_yours", lastCost);
    if (known >= 0) Write(knownCost, "cost_known", known);
    Show(knownPill, known >= 0);
    // Taken before the map changes, or the pass would be compared with itself.
    const int best = Best(level);
    // With a best of 1200, a pass at 1100 shows the badge and is kept, and one at 1200 does
    // neither. A first pass is kept without the badge, having nothing to beat.
    Show(newBest, best >= 0 && lastCost < best);
    if (best >= 0 && lastCost >= best) return;
    costs[level] = lastCost;
    BestCostFile::Write(costs);
}

}  // namespace game
