#include "game/core/GameManager.h"

#include <string>

#include "engine/math/NumberRange.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/time/Time.h"

namespace game {

using engine::Log;
using engine::Prefs;

namespace {

// Gems are whole: a price of -7.8 costs 7. Counts stop at the limits of an int rather than
// wrap, however large a price or a balance.
int WholeGems(float amount) { return engine::Saturated<int>(amount); }

int Sum(int a, int b) { return engine::Saturated<int>(static_cast<long long>(a) + b); }

int GemsAfter(int amount) { return Sum(Prefs::GetInt("Gems"), amount); }

void AddToPref(const char* key, int amount) { Prefs::SetInt(key, Sum(Prefs::GetInt(key), amount)); }

void SetCounter(const engine::Ref<engine::Text>& text, const char* key) {
    if (text) text->text = std::to_string(Prefs::GetInt(key));
}

}  // namespace

void GameManager::Awake() {
    gameManager = this;
    AllPoints.clear();
    engine::Time::timeScale = 1;
    engine::Time::targetFrameRate = 60;
}

void GameManager::BudgetStart() {
    CurrentBudget = LevelBudget;
    ShowBudget(CurrentBudget);
}

bool GameManager::CanPlaceItem(float itemCost, bool carbon) const {
    // The gem balance must stay at zero or above after the payment.
    if (carbon) return GemsAfter(WholeGems(itemCost)) >= 0;
    return CurrentBudget >= itemCost;
}

void GameManager::UpdateBudget(float itemCost, bool carbon) {
    if (carbon) {
        PayWithGems(itemCost);
        return;
    }
    CurrentBudget += itemCost;
    LastPrice = itemCost;
    ShowBudget(LevelBudget);
    Log::Line("carb7");
}

void GameManager::PayWithGems(float itemCost) {
    Log::Line("carb6");
    const int gems = WholeGems(itemCost);
    // A refund is always credited; a payment only when the balance covers it.
    if (gems < 0 && GemsAfter(gems) < 0) return;
    StarGemsUpdate(0, gems);
    Log::Line("minus gems");
}

void GameManager::ShowBudget(float levelBudget) {
    if (myUIManager) myUIManager->UpdateBudgetUI(CurrentBudget, levelBudget);
}

void GameManager::StarGemsUpdate(int star, int gems) {
    AddToPref("StarCount", star);
    AddToPref("Gems", gems);
    if (!myUIManager) return;
    SetCounter(myUIManager->Star_Count, "StarCount");
    SetCounter(myUIManager->Gems_Count, "Gems");
}

}  // namespace game
