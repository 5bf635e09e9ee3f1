/*
 * Covers two sources of a level's cost: the player's best costs kept in a file, and the known cost
 * worked out from a stored three-star bridge. Both put up with bad input: the cost file is set
 * aside and reading yields no costs, while a bridge that cannot be priced gives no value, each
 * with one line in the log. The pricing tests point the asset root at a folder of their own and
 * put it back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../fixtures/GameWorld.h"
#include "../fixtures/PrefsFolder.h"
#include "engine/platform/AssetPaths.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "game/construction/Bar.h"
#include "game/levels/BestCostFile.h"
#include "game/levels/KnownCost.h"

namespace fs = std::filesystem;
using game::BestCostFile;
using game::KnownCost;

namespace {

const std::string kCosts = "best-costs.json";

TEST(BestCostFile, KeptBesideTheBridgesAndReadBackAsWritten) {
    fixtures::GameWorld world;
    fixtures::PrefsFolder prefs("best-costs");
    EXPECT_EQ(BestCostFile::Path(), prefs.Kept(kCosts).string());
    EXPECT_TRUE(BestCostFile::Read().empty());  // nothing kept yet
    // Maps level number to cost. Level 0 and a cost of 0 are both valid, unlike the negative
    // numbers refused in the next test.
    const BestCostFile::Costs costs{{0, 100}, {7, 371}, {31, 0}};
    BestCostFile::Write(costs);
    EXPECT_EQ(BestCostFile::Read(), costs);
    // Progress stays in the preferences; the file holds costs alone.
    EXPECT_FALSE(engine::Prefs::HasKey("Saving"));
}

TEST(BestCostFile, AFileThatCannotBeReadIsSetAsideAndCostsStartAfresh) {
    fixtures::GameWorld world;
    // One bad entry refuses the whole file. The key "01" is refused although it would parse as 1,
    // so a level number has a single spelling.
    const char* bad[] = {
        "{\"0\": 10",           // cut short
        "[100, 200]",           // not an object
        "{\"-1\": 10}",         // not a level number
        "{\"01\": 10}",
        "{\"level\": 10}",
        "{\"3\": -5}",          // a cost below nothing
        "{\"3\": 12.5}",
        "{\"3\": \"12\"}",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        fixtures::PrefsFolder prefs("best-costs");
        fs::create_directories(prefs.Kept(kCosts).parent_path());
        std::ofstream(prefs.Kept(kCosts)) << text;
        engine::Log::Clear();
        EXPECT_TRUE(BestCostFile::Read().empty());
        EXPECT_FALSE(fs::exists(prefs.Kept(kCosts)));
        EXPECT_TRUE(fs::exists(prefs.Kept(kCosts).string() + ".unreadable"));
        ASSERT_EQ(engine::Log::Lines().size(), 1u);
        // Starting the search at position 0 makes this a test for a prefix: the line must open
        // with the path, while the reason after it is left open.
        EXPECT_EQ(engine::Log::Lines()[0].rfind("Best costs: " + prefs.Kept(kCosts).string() + ": ", 0), 0u);
    }
}

// Bar kinds as the toolbar holds them: road, wood and the gem-priced kind.
struct Kinds {
    fixtures::GameWorld world;
    // The index in this list is the "kind" number of a bridge file: 0 Road, 1 Wood, 2 Carbon.
    std::vector<engine::Ref<engine::GameObject>> list;
    fs::path assets = fixtures::OwnFolder("known-cost");
    // Taken before the constructor body changes the root, so that the destructor can put it back.
    std::string previous = engine::AssetPaths::Root();

    Kinds() {
        // Prices are negative and count per unit of length: a road bar 3 long takes 60. Carbon has
        // a price too, yet adds nothing to the sum tested below.
        for (const auto& [name, price, tag] : {std::tuple{"Road", -20.f, "Road"}, {"Wood", -8.f, "Untagged"},
                                               {"Carbon", -2.f, "Carbon"}}) {
            engine::GameObject* kind = world.Template(name);
            kind->tag = tag;
            kind->AddComponent<game::Bar>()->Cost = price;
            list.emplace_back(kind);
        }
        // The folder must start empty, since one row below depends on there being no bridge file.
        fs::remove_all(assets);
        fs::create_directories(assets / "solutions");
        engine::AssetPaths::SetRoot(assets.string());
    }
    ~Kinds() {
        engine::AssetPaths::SetRoot(previous);
        fs::remove_all(assets);
    }
    // The path follows the current asset root, which the constructor has already moved to the
    // test's own folder.
    void Solutions(int level, const std::string& text) const {
        std::ofstream(KnownCost::BridgesFile(level)) << text;
    }
};

// Priced bar by bar as the budget pays drawn bars, in the whole units the budget display
// shows; the gem-priced kind costs no money.
TEST(KnownCost, TheThreeStarBridgePricedAsDrawnBars) {
    Kinds kinds;
    kinds.Solutions(3, R"({"pass": [{"kind": 0, "from": [-4, 0], "to": [1, 0]}],
        "three-stars": [{"kind": 0, "from": [-4, 0], "to": [-1, 0]}, {"kind": 1, "from": [-1, 0], "to": [0, -1]},
                        {"kind": 2, "from": [0, -1], "to": [1, 0]}]})");
    // 500 - 60 - 8 * sqrt(2) leaves 428.69, shown as 428: 72 spent.
    EXPECT_EQ(KnownCost::Of(3, 500, kinds.list), 72);
    // The level number is padded to two digits in the file name.
    EXPECT_EQ(KnownCost::BridgesFile(3), (kinds.assets / "solutions" / "level-03.json").string());
}

TEST(KnownCost, NothingKnownWithoutAReadableThreeStarBridge) {
    const struct {
        const char* text;  // nullptr: no file
        const char* why;
    } cases[] = {
        {nullptr, "cannot be read"},
        {"{\"pass\": []}", "no bridge \"three-stars\""},
        {"{\"three-stars\": [{\"kind\": 5, \"from\": [0, 0], \"to\": [1, 0]}]}", "no bar kind 5"},
        {"{\"three-stars\": [{\"kind\": 0}]}", "field from"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Built anew for each row, so a bridge file from the row before cannot be found.
        Kinds kinds;
        if (c.text) kinds.Solutions(4, c.text);
        engine::Log::Clear();
        EXPECT_EQ(KnownCost::Of(4, 500, kinds.list), std::nullopt);
        ASSERT_EQ(engine::Log::Lines().size(), 1u);
        EXPECT_NE(engine::Log::Lines()[0].find("no known cost for level 4"), std::string::npos);
        EXPECT_NE(engine::Log::Lines()[0].find(c.why), std::string::npos);
    }
}

TEST(KnownCost, SpentIsTheBudgetLessTheMoneyShownLeft) {
    const struct {
        float budget, left;
        // The money left is rounded down, not towards zero, before it is taken from the budget:
        // 343.9 counts as 343 and gives 382, and -12.5 counts as -13 and gives 313, where cutting
        // off the fraction would give 312.
        int spent;
    } cases[] = {{500, 400, 100}, {725, 343.9f, 382}, {500, 500, 0}, {300, -12.5f, 313}};
    for (const auto& c : cases) EXPECT_EQ(KnownCost::Spent(c.budget, c.left), c.spent) << c.budget << " " << c.left;
}

}  // namespace
