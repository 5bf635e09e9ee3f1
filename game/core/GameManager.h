#pragma once
#include <map>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/construction/Point.h"
#include "game/ui/UIManager.h"

namespace game {

// The money of the level being built, the player's stars and gems (kept in the
// preferences store only) and the anchor registry. Amounts are signed changes: a price
// is negative, a refund positive.
class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> gameManager;
    float LevelBudget = 1000;
    float CurrentBudget = 0;  // may go below zero
    float LastPrice = 0;      // the latest change on the money path, for the undo
    engine::Ref<UIManager> myUIManager;
    // Grid position -> the one anchor point there. Outlives scene reloads.
    static inline std::map<engine::Vec2, engine::Ref<Point>, engine::Vec2Less> AllPoints;

    void Awake() override;

    void BudgetStart();
    bool CanPlaceItem(float itemCost, bool carbon) const;
    void UpdateBudget(float itemCost, bool carbon);
    void StarGemsUpdate(int star, int gems);

private:
    void PayWithGems(float itemCost);
    void ShowBudget(float levelBudget);
};

}  // namespace game
