/*
 * Checks what the end of a level does to the panels, the saved progress and the cars' checks. The
 * fixture gives the level manager a win panel's stars and texts, and PassWith sets the level and
 * the money left before reporting a pass. The first outcome blocks the opposite one through the
 * level_win and level_loss flags, so a test that wants another pass clears level_win first.
 * CheckEnd reaches the same pass by counting arrivals.
 */
#include <gtest/gtest.h>

#include "../fixtures/RunRig.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/levels/PassRating.h"
#include "game/run/TesterItem.h"

using engine::GameObject;
using engine::Prefs;
using fixtures::RunRig;
using game::LevelManager;

namespace {

class LevelOutcome : public ::testing::Test {
protected:
    void SetUp() override {
        w.Load([&] {
            rig = RunRig::Build(w);
            lm = rig.level.levels;
            // Must be a real sprite: EarnedStars counts images equal to it, and with a null one an
            // image without a sprite would count as earned.
            lm->star_act = std::make_shared<engine::Sprite>();
            for (int i = 0; i < 3; ++i) lm->Win_Star_img.push_back(w.Object("Star")->AddComponent<engine::Image>());
            lm->Win_Gems_txt = w.Object("Gems")->AddComponent<engine::Text>();
            lm->Win_Time_txt = w.Object("Time")->AddComponent<engine::Text>();
            // Armed from the start, so that a test can see either outcome disarm it.
            rig.level.locomotive->AddComponent<game::TesterItem>()->check_pric = true;
        });
        // Six levels make index 5 the last one, which the test of the next level relies on.
        rig.level.Catalogue(6);
    }
    // Passes the level with this much money left.
    void PassWith(float money, int level = 0) {
        lm->Cur_Level = level;
        rig.level.money->CurrentBudget = money;
        lm->Level_Passed();
    }
    int EarnedStars() const {
        int n = 0;
        for (const auto& img : lm->Win_Star_img) n += img->sprite == lm->star_act;
        return n;
    }

    fixtures::GameWorld w;
    RunRig rig;
    LevelManager* lm = nullptr;
};

// Both limits belong to the better rating: 200 earns three stars and 100 earns two. The amount is
// not rounded, so 199.5 and 99.9 fall short. One star is the least a pass gives, even with the
// money at -40.
TEST_F(LevelOutcome, PassIsRatedByTheMoneyLeft) {
    struct Case {
        float money;
        int stars, gems;
    };
    for (const Case& c : {Case{450, 3, 10}, Case{200, 3, 10}, Case{199.5f, 2, 5}, Case{150, 2, 5}, Case{100, 2, 5},
                          Case{99.9f, 1, 2}, Case{0, 1, 2}, Case{-40, 1, 2}}) {
        SCOPED_TRACE(c.money);
        const game::PassRating r = game::PassRating::For(c.money);
        EXPECT_EQ(r.stars, c.stars);
        EXPECT_EQ(r.gems, c.gems);
    }
    EXPECT_EQ(game::PassRating::TimeText(2, 5), "02:05");
    EXPECT_EQ(game::PassRating::TimeText(12, 59), "12:59");
    EXPECT_EQ(game::PassRating::TimeText(1, -1), "01:-01");  // a stopped timer's roll-over
}

TEST_F(LevelOutcome, PassShowsTheWinPanelCreditsAdvancesAndSaves) {
    rig.ui->timer_min = 2;
    // These start out opposite to what the pass should leave, so the checks below cannot hold by
    // chance.
    rig.ui->timer_sec = 5;
    rig.ui->delta = 1;
    rig.ui->Money_UI->SetActive(false);
    PassWith(150);
    EXPECT_TRUE(lm->level_win);
    EXPECT_TRUE(rig.ui->WinPan->activeSelf());
    EXPECT_TRUE(rig.ui->Money_UI->activeSelf());
    EXPECT_EQ(rig.ui->delta, 0);
    EXPECT_EQ(EarnedStars(), 2);
    EXPECT_EQ(lm->Win_Gems_txt->text, "+5");
    EXPECT_EQ(lm->Win_Time_txt->text, "02:05");
    EXPECT_TRUE(lm->levellist[0].lvl_passed);
    EXPECT_EQ(lm->levellist[0].stars, 2);
    EXPECT_EQ(Prefs::GetInt("StarCount"), 2);
    EXPECT_EQ(Prefs::GetInt("Gems"), 5);
    EXPECT_EQ(Prefs::GetInt("CurLevel"), 1);
    EXPECT_EQ(Prefs::GetInt("MaxLevel"), 1);
    // Only the first level's id is looked for, so the rest of the saved text may change freely.
    EXPECT_NE(Prefs::GetString("Saving").find("\"id_level\":0"), std::string::npos);
    EXPECT_TRUE(w.Logged("CONGRATULATIONS!"));
    EXPECT_TRUE(w.Logged("zero_start 0"));
    EXPECT_FALSE(rig.level.locomotive->GetComponent<game::TesterItem>()->check_pric);

    lm->Level_Loss();  // the first outcome stands
    EXPECT_FALSE(lm->level_loss);
    EXPECT_FALSE(rig.ui->LossPan->activeSelf());
}

// The total swaps the old rating for the new one, even for a worse run: 20 left earns one star, so
// 9 - 3 + 1 = 7. Gems are simply added, 4 + 2 = 6.
TEST_F(LevelOutcome, ReplayReplacesTheRatingAndStillPaysGems) {
    lm->levellist[2].stars = 3;
    Prefs::SetInt("StarCount", 9);
    Prefs::SetInt("Gems", 4);
    Prefs::SetInt("MaxLevel", 5);
    PassWith(20, 2);
    EXPECT_EQ(lm->levellist[2].stars, 1);
    EXPECT_EQ(Prefs::GetInt("StarCount"), 7);
    EXPECT_EQ(Prefs::GetInt("Gems"), 6);
    EXPECT_EQ(Prefs::GetInt("CurLevel"), 3);  // the replayed level's next, stars allowing
    EXPECT_EQ(Prefs::GetInt("MaxLevel"), 5);  // the later level reached stays
}

TEST_F(LevelOutcome, TheNextLevelOpensOnlyWithEnoughStars) {
    struct Case {
        int level, starsBefore, money, curLevel;
    };
    // Level 4 needs 5 stars after the award; the last level stays current.
    for (const Case& c : {Case{4, 2, 300, 5}, Case{4, 2, 50, 4}, Case{5, 20, 300, 2}}) {
        SCOPED_TRACE(c.starsBefore + c.money);
        // Still set by the pass of the case before.
        lm->level_win = false;
        Prefs::SetInt("StarCount", c.starsBefore);
        Prefs::SetInt("CurLevel", 2);
        PassWith(float(c.money), c.level);
        EXPECT_EQ(Prefs::GetInt("CurLevel"), c.curLevel);
    }
}

TEST_F(LevelOutcome, ArrivalsPassWhenEveryCarHasLeft) {
    // Two wagons and the locomotive make three arrivals, so the pass is due at the third call and
    // not at the second.
    lm->levellist[1].vagons = {w.Template("WagonA"), w.Template("WagonB")};
    lm->Cur_Level = 1;
    lm->CheckEnd();
    lm->CheckEnd();
    EXPECT_FALSE(lm->level_win);
    lm->CheckEnd();
    EXPECT_TRUE(lm->level_win);
    EXPECT_EQ(lm->level_end_count, 3);
    lm->level_win = false;
    lm->CheckEnd();  // a fourth arrival is no longer equal to the train's length
    EXPECT_FALSE(lm->level_win);
}

TEST_F(LevelOutcome, LossShowsItsPanelSavesNothingAndBlocksAPass) {
    rig.ui->delta = 1;
    lm->Level_Loss();
    EXPECT_TRUE(lm->level_loss);
    EXPECT_TRUE(rig.ui->LossPan->activeSelf());
    EXPECT_TRUE(rig.ui->Money_UI->activeSelf());
    EXPECT_EQ(rig.ui->delta, 0);
    EXPECT_TRUE(w.Logged("Oh,NO"));
    EXPECT_FALSE(rig.level.locomotive->GetComponent<game::TesterItem>()->check_pric);
    // Enough money for three stars, so only the earlier loss can stop this pass. The keys must be
    // absent altogether, not merely zero.
    PassWith(500);
    EXPECT_FALSE(lm->level_win);
    EXPECT_FALSE(Prefs::HasKey("Saving"));
    EXPECT_FALSE(Prefs::HasKey("StarCount"));
    EXPECT_FALSE(rig.ui->WinPan->activeSelf());
}

}  // namespace
