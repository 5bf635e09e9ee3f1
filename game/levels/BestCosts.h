#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/levels/BestCostFile.h"

namespace game {

// What a pass cost beside what the cheapest known bridge of the level costs, on the win
// panel; and the player's cheapest pass of every level, kept on disk (BestCostFile) for the
// level list, where each entry shows its own (LevelBest).
class BestCosts : public engine::Component {
public:
    static inline engine::Ref<BestCosts> bestCosts;
    engine::Ref<engine::Text> playerCost;    // on the win panel
    engine::Ref<engine::Text> knownCost;     // on the win panel, in knownPill
    engine::Ref<engine::GameObject> knownPill;  // hidden when the level has no known cost
    engine::Ref<engine::GameObject> newBest;    // shown when a pass beats the player's best
    int lastCost = -1;  // the money this load's pass cost; -1 before a pass
    int known = -1;     // the cheapest known cost shown beside it; -1 when there is none

    // Takes the slot and reads the kept costs, before the level list is filled.
    void Awake() override;
    // Once a pass is decided: the panel's costs, and the player's best kept.
    void Update() override;

    int Best(int level) const;  // -1 when the level has none kept

private:
    void ShowPass(int level);

    BestCostFile::Costs costs;
    bool passShown = false;
};

}  // namespace game
