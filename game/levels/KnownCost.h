#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

// What the cheapest known bridge of a level costs: the level checker's three-star bridge
// (assets/solutions/level-NN.json), priced bar by bar as a drawn bar is paid for, so that the
// figure follows the reference bridges and the bar prices wherever they move.
class KnownCost {
public:
    // kinds: the bar templates by toolbar index (BarCreator.Bars). Nothing when the level has
    // no readable three-star bridge or it names a kind there is no template for; logged.
    static std::optional<int> Of(int level, float budget, const std::vector<engine::Ref<engine::GameObject>>& kinds);
    // The money a bridge took, in the whole units the budget display shows: what it shows
    // left taken from the budget. Gem-priced bars cost no money.
    static int Spent(float budget, float left);
    static std::string BridgesFile(int level);
};

}  // namespace game
