/*
 * Checks the two ways to pay, the level budget and the stored gems, along with the star and gem
 * counters. The flag passed to CanPlaceItem and UpdateBudget picks the way: false for the budget,
 * true for gems. Amounts are signed, negative for a purchase and positive for a refund. The budget
 * may go into debt, while a gem purchase that the balance cannot cover changes nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "../fixtures/GameWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/UIManager.h"

using engine::Prefs;
using game::GameManager;

namespace {

class Budget : public ::testing::Test {
protected:
    void SetUp() override {
        w.Load([&] {
            engine::GameObject* ui = w.Object("UI");
            auto* screens = ui->AddComponent<game::UIManager>();
            screens->BudgetText = w.Object("Budget", ui)->AddComponent<engine::Text>();
            screens->Star_Count = w.Object("Stars", ui)->AddComponent<engine::Text>();
            screens->Gems_Count = w.Object("Gems", ui)->AddComponent<engine::Text>();
            gm = w.Object("Managers")->AddComponent<GameManager>();
            gm->myUIManager = screens;
        });
        // Sets the budget to the 1000 that the tests start from.
        gm->BudgetStart();
    }
    game::UIManager& Screens() const { return *gm->myUIManager; }

    fixtures::GameWorld w;
    GameManager* gm = nullptr;
};

TEST_F(Budget, CreationResetsTheRegistryAndTheClock) {
    GameManager::AllPoints.emplace(engine::Vec2{1, 1}, nullptr);
    // Values a new manager has to overwrite: a stopped clock and another frame rate.
    engine::Time::timeScale = 0;
    engine::Time::targetFrameRate = 30;
    w.Load([&] { w.Object("Managers")->AddComponent<GameManager>(); });
    EXPECT_TRUE(GameManager::AllPoints.empty());
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_EQ(engine::Time::targetFrameRate, 60);
    EXPECT_NE(GameManager::gameManager.Get(), nullptr);
}

TEST_F(Budget, MoneyPathMovesTheBudgetAndShowsIt) {
    EXPECT_EQ(gm->CurrentBudget, 1000.f);
    gm->UpdateBudget(-250, false);
    EXPECT_EQ(gm->CurrentBudget, 750.f);
    EXPECT_EQ(gm->LastPrice, -250.f);
    EXPECT_THAT(Screens().BudgetText->text, ::testing::HasSubstr("750"));
    EXPECT_TRUE(w.Logged("carb7"));

    gm->UpdateBudget(250, false);  // a refund
    EXPECT_EQ(gm->CurrentBudget, 1000.f);
    EXPECT_EQ(gm->LastPrice, 250.f);

    gm->UpdateBudget(-1200, false);  // the level budget may run into debt
    EXPECT_EQ(gm->CurrentBudget, -200.f);
}

TEST_F(Budget, CanPlaceComparesTheSignedAmount) {
    struct Case {
        float budget, amount;
        bool ok;
    };
    // Placing is allowed when the budget is not below the signed amount: -50 is above -100, so it
    // passes, while 10 is below 20 and fails.
    for (const Case& c : {Case{-150, -100, false}, Case{-50, -100, true}, Case{0, -100, true}, Case{10, 20, false}}) {
        gm->CurrentBudget = c.budget;
        EXPECT_EQ(gm->CanPlaceItem(c.amount, false), c.ok) << c.budget << " for " << c.amount;
    }
}

TEST_F(Budget, GemPathNeverGoesBelowZero) {
    struct Case {
        int gems;
        float amount;
        bool canPlace;
        int gemsAfter;
    };
    // The amount loses its fraction before it is compared, so -7.8 costs 7: 7 gems cover it and 6
    // do not. In the last case the float nearest to -2147483647 is -2147483648, so the sum would
    // fall below the range of an int.
    const Case cases[] = {
        {10, -7.8f, true, 3},  // truncation toward zero takes 7, not 8
        {7, -7.8f, true, 0},
        {6, -7.8f, false, 6},
        {0, -0.5f, true, 0},
        {0, 5.f, true, 5},     // a refund is always credited
        {-2, 3.9f, true, 1},
        {INT_MAX, 5.f, true, INT_MAX},  // sums stop at the limits of the balance
        {5, 1e30f, true, INT_MAX},
        {5, -1e30f, false, 5},
        {-2, -2147483647.f, false, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gems) + " gems, amount " + std::to_string(c.amount));
        // The balance lives in the preferences, so each case sets its own.
        Prefs::SetInt("Gems", c.gems);
        EXPECT_EQ(gm->CanPlaceItem(c.amount, true), c.canPlace);
        // Called even after a refusal, because the update itself has to leave the balance alone
        // when the gems fall short.
        gm->UpdateBudget(c.amount, true);
        EXPECT_EQ(Prefs::GetInt("Gems"), c.gemsAfter);
        EXPECT_EQ(gm->CurrentBudget, 1000.f);
        EXPECT_EQ(gm->LastPrice, 0.f);
    }
    EXPECT_THAT(Screens().BudgetText->text, ::testing::HasSubstr("1000"));  // the gem path leaves it alone
}

TEST_F(Budget, StarsAndGemsAddUpInTheStoreAndOnScreen) {
    Prefs::SetInt("StarCount", 4);
    Prefs::SetInt("Gems", 20);
    gm->StarGemsUpdate(-1, 5);
    EXPECT_EQ(Prefs::GetInt("StarCount"), 3);
    EXPECT_EQ(Prefs::GetInt("Gems"), 25);
    EXPECT_EQ(Screens().Star_Count->text, "3");
    EXPECT_EQ(Screens().Gems_Count->text, "25");

    gm->StarGemsUpdate(0, -30);  // nothing stops a debit
    EXPECT_EQ(Screens().Gems_Count->text, "-5");

    // Both sums would pass the range of an int by one, to INT_MIN - 1 and INT_MAX + 2 without the
    // limits.
    Prefs::SetInt("StarCount", INT_MIN + 1);
    Prefs::SetInt("Gems", INT_MAX - 1);
    gm->StarGemsUpdate(-2, 3);  // a reward on a full balance stops at the limit
    EXPECT_EQ(Prefs::GetInt("StarCount"), INT_MIN);
    EXPECT_EQ(Prefs::GetInt("Gems"), INT_MAX);
}

}  // namespace
