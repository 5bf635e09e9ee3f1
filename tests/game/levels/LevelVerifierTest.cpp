/*
 * Checks the rules that hold each level's sample bridges to their names, its budget to a fair
 * size, and the levels to being different from each other. Nothing is simulated: the run results
 * and bars are written by hand. The Judge functions return a complaint, empty when the rule is
 * kept, so the tests look at whether it is empty. SameBars and Repeats then compare bridges and
 * whole levels.
 */
#include <gtest/gtest.h>

#include "game/levels/LevelVariety.h"
#include "game/levels/LevelVerifier.h"

using game::Bridge;
using game::BridgeRun;
using game::LevelVariety;
using game::LevelVerifier;
using Outcome = BridgeRun::Outcome;

namespace {

// Nothing is derived here: stars and money are set independently, so each case has to give a pair
// that fits together.
BridgeRun::Result Ran(Outcome outcome, int stars, float money, float budget = 500) {
    BridgeRun::Result r;
    r.outcome = outcome;
    r.stars = stars;
    r.money = money;
    r.budget = budget;
    return r;
}

// Each bar is its kind followed by its two ends.
Bridge Bars(std::initializer_list<Bridge::Member> bars) { return Bridge{bars}; }

// The name decides what counts as kept. A star name needs a pass with that rating, "naive" may
// pass up to level 4 but must fail from level 5, and "empty" must lose. "without-steel" may pass
// with two stars, lose or not be built at all; only three stars break its promise.
TEST(LevelVerifier, EachBridgeIsHeldToWhatItsNamePromises) {
    struct Case {
        const char* name;
        int level;
        BridgeRun::Result run;
        bool kept;
    } cases[] = {
        {"three-stars", 8, Ran(Outcome::Passed, 3, 210), true},
        {"three-stars", 8, Ran(Outcome::Passed, 2, 150), false},
        {"two-stars", 8, Ran(Outcome::Passed, 2, 150), true},
        {"one-star", 8, Ran(Outcome::Passed, 1, 40), true},
        // One star for a sound bridge within the budget, not one that overspends it.
        {"one-star", 8, Ran(Outcome::Passed, 1, -5), false},
        {"one-star", 8, Ran(Outcome::Lost, 0, 40), false},
        {"pass", 8, Ran(Outcome::Undecided, 0, 40), false},
        {"pass", 8, Ran(Outcome::NotBuilt, 0, 40), false},
        {"naive", 4, Ran(Outcome::Passed, 3, 300), true},
        {"naive", 5, Ran(Outcome::Passed, 3, 300), false},
        {"naive", 5, Ran(Outcome::Lost, 0, 300), true},
        {"without-steel", 20, Ran(Outcome::Passed, 2, 150), true},
        {"without-steel", 20, Ran(Outcome::NotBuilt, 0, 10), true},
        {"without-steel", 20, Ran(Outcome::Lost, 0, 300), true},
        {"without-steel", 20, Ran(Outcome::Passed, 3, 230), false},
        {"empty", 0, Ran(Outcome::Passed, 3, 500), false},
        {"empty", 0, Ran(Outcome::Lost, 0, 500), true},
    };
    // Judge runs a second time for the message, so that a failing case prints the complaint
    // itself.
    for (const Case& c : cases)
        EXPECT_EQ(LevelVerifier::Judge(c.name, c.level, c.run).empty(), c.kept)
            << c.name << " on level " << c.level << ": " << LevelVerifier::Judge(c.name, c.level, c.run);
}

// Kind 3 is refused under "pass" but allowed under "three-stars". "without-steel" accepts kinds 0
// and 1 and refuses both 2 and 3.
TEST(LevelVerifier, TheGemKindNeverPassesAndWithoutSteelIsWoodAndRoad) {
    const Bridge gem = Bars({{0, {0, 0}, {3, 0}}, {3, {0, -1}, {3, 0}}});
    const Bridge steel = Bars({{0, {0, 0}, {3, 0}}, {2, {0, -1}, {3, 0}}});
    const Bridge wood = Bars({{0, {0, 0}, {2, 0}}, {1, {0, 0}, {1, 1}}, {1, {1, 1}, {2, 0}}});
    EXPECT_FALSE(LevelVerifier::JudgeKinds("pass", gem).empty());
    EXPECT_TRUE(LevelVerifier::JudgeKinds("three-stars", gem).empty());
    EXPECT_FALSE(LevelVerifier::JudgeKinds("without-steel", steel).empty());
    EXPECT_FALSE(LevelVerifier::JudgeKinds("without-steel", gem).empty());
    EXPECT_TRUE(LevelVerifier::JudgeKinds("without-steel", wood).empty());
}

// Three stars need 200 left over, so the budget less 200 is the most such a bridge may cost. For a
// cheapest bridge of 400 that limit must lie from 400 to 440, which gives budgets from 600 to 640.
// Level 1 is let off the upper bound, and a cheapest cost of -1 stands for no passing bridge.
TEST(LevelVerifier, TheThreeStarThresholdLiesWithinATenthOverTheCheapestBridge) {
    struct Case {
        int level;
        float budget, cheapest;
        bool right;
    } cases[] = {
        {5, 600, 400, true},   // threshold on the cheapest
        {5, 640, 400, true},   // a tenth over it
        {5, 641, 400, false},  // more
        {5, 599, 400, false},  // the cheapest cannot earn three stars
        {1, 900, 100, true},   // the first levels may be generous
        {5, 600, -1, true},    // nothing passed: the bridges' own failures say so
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelVerifier::JudgeBudget(c.level, c.budget, c.cheapest).empty(), c.right)
            << "level " << c.level << " budget " << c.budget << " cheapest " << c.cheapest;
}

TEST(LevelVariety, SameBarsWhateverTheOrderAndDirectionOfDrawing) {
    const Bridge a = Bars({{0, {0, 0}, {2, 0}}, {1, {0, 0}, {1, 1}}, {1, {1, 1}, {2, 0}}});
    // The three bars of the first bridge, listed in another order and each with its ends swapped.
    const Bridge reversed = Bars({{1, {2, 0}, {1, 1}}, {0, {2, 0}, {0, 0}}, {1, {1, 1}, {0, 0}}});
    // The same lines again, but one bar is of kind 2 instead of 1, which is enough to make it
    // another bridge.
    const Bridge otherKind = Bars({{0, {0, 0}, {2, 0}}, {2, {0, 0}, {1, 1}}, {1, {1, 1}, {2, 0}}});
    const Bridge fewer = Bars({{0, {0, 0}, {2, 0}}, {1, {0, 0}, {1, 1}}});
    EXPECT_TRUE(LevelVariety::SameBars(a, reversed));
    EXPECT_FALSE(LevelVariety::SameBars(a, otherKind));
    EXPECT_FALSE(LevelVariety::SameBars(a, fewer));
}

TEST(LevelVariety, RepeatsNameBothLevels) {
    const Bridge deck = Bars({{0, {0, 0}, {3, 0}}});
    const Bridge truss = Bars({{0, {0, 0}, {2, 0}}, {1, {0, 0}, {1, 1}}, {1, {1, 1}, {2, 0}}});
    const std::vector<LevelVariety::Look> levels{
        {3, false, {}, deck},
        {3, true, {}, truss},            // another layout
        {3, false, {"Wagon1"}, truss},   // another train; the truss again
        {3, false, {}, Bridge{}},        // level 0's layout and train
    };
    // Complaints come in the order of the later level, which is named first, and the earlier level
    // it repeats comes second.
    const std::vector<std::string> expected{"level 2 and level 1 share their three-star bridge",
                                            "level 3 and level 0 share their layout and train"};
    EXPECT_EQ(LevelVariety::Repeats(levels), expected);
}

}  // namespace
