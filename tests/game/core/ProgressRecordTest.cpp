/*
 * Checks the progress record, the JSON text kept under the Saving preference. The Progress fixture
 * saves from a built level catalogue, to show what is collected and in which form. The remaining
 * tests give texts straight to ProgressRecord. Reading is lenient about members and strict about
 * the whole: a bad member is skipped and named, while a text that is no JSON object gives no
 * record. What has been read must survive being written and read again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../fixtures/LevelRig.h"
#include "game/core/ProgressRecord.h"

using engine::Prefs;
using fixtures::LevelRig;
using game::ProgressRecord;
using game::Saving;

namespace {

class Progress : public ::testing::Test {
protected:
    void SetUp() override {
        w.Load([&] {
            rig = LevelRig::Build(w);
            rig.Catalogue(30);
            // Just one level gets a wagon, which later shows that wagons are saved by their name.
            rig.levels->levellist[3].vagons = {LevelRig::Wagon(w, "Hopper", 1, 1)};
            for (int i = 0; i < 3; ++i) {
                auto picture = std::make_shared<engine::Sprite>();
                picture->name = "scenery" + std::to_string(i);
                // The middle scenery is not owned, so the saved list should hold ids 0 and 2.
                rig.levels->suchalist.push_back({i, 10 * i, picture, nullptr, i != 1});
            }
        });
    }
    fixtures::GameWorld w;
    LevelRig rig;
};

TEST_F(Progress, SavingWritesPassedLevelsOwnedSceneriesAndCounters) {
    for (int i = 0; i < 5; ++i) {
        rig.levels->levellist[size_t(i)].lvl_passed = true;
        // Stars run 1, 2, 3, 1, 2 over the five passed levels; the other 25 stay unpassed and must
        // not be saved.
        rig.levels->levellist[size_t(i)].stars = 1 + i % 3;
    }
    // The four counters have different values, so a mix-up between two keys would show.
    Prefs::SetInt("Gems", 12);
    Prefs::SetInt("MaxLevel", 5);
    Prefs::SetInt("CurSucha", 2);
    Prefs::SetInt("StarCount", 9);
    rig.saves->Saving();

    const std::string text = Prefs::GetString("Saving");
    EXPECT_TRUE(w.Logged("Saved: " + text));
    // The ordered kind of JSON keeps members as they stand in the text; the plain kind would sort
    // them by name and hide their order.
    const auto j = nlohmann::ordered_json::parse(text);
    std::vector<std::string> members;
    for (auto it = j.begin(); it != j.end(); ++it) members.push_back(it.key());
    EXPECT_EQ(members, (std::vector<std::string>{"crystals", "level", "cur_sucha", "star_count", "levellist", "suchalist"}));
    EXPECT_EQ(j["crystals"], 12);
    EXPECT_EQ(j["level"], 5);
    EXPECT_EQ(j["cur_sucha"], 2);
    EXPECT_EQ(j["star_count"], 9);
    ASSERT_EQ(j["levellist"].size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(j["levellist"][size_t(i)]["id_level"], i);
    std::vector<std::string> levelMembers;
    for (auto it = j["levellist"][0].begin(); it != j["levellist"][0].end(); ++it) levelMembers.push_back(it.key());
    EXPECT_EQ(levelMembers, (std::vector<std::string>{"id_level", "budget", "stars", "cam_size", "vagons", "lvl_passed",
                                                      "dop_points", "lvl_open", "curent_lvl"}));
    EXPECT_EQ(j["levellist"][3]["vagons"], nlohmann::json::array({"Hopper"}));  // templates by name
    ASSERT_EQ(j["suchalist"].size(), 2u);
    // Index 1 holds id 2, because the scenery that is not owned leaves no empty place.
    EXPECT_EQ(j["suchalist"][1]["id"], 2);
    EXPECT_EQ(j["suchalist"][1]["Active_sp"], "scenery2");
    // A scenery without a picture is written as null, not as a name.
    EXPECT_TRUE(j["suchalist"][1]["Non_Active_sp"].is_null());
    EXPECT_EQ(j["suchalist"][1]["_open"], true);
}

TEST_F(Progress, RecordReadsBackWhatWasWritten) {
    Saving record;
    // A gem balance may be negative, so the sign has to survive.
    record.crystals = -3;
    record.level = 17;
    record.cur_sucha = 1;
    record.star_count = 40;
    game::Level level;
    level.id_level = 4;
    level.stars = 2;
    level.cam_size = 6.5f;
    level.lvl_passed = true;
    level.dop_points = true;
    record.levellist = {level};
    record.suchalist = {{2, 90, nullptr, nullptr, true}};

    const auto back = ProgressRecord::Read(ProgressRecord::Write(record));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->crystals, -3);
    EXPECT_EQ(back->level, 17);
    EXPECT_EQ(back->cur_sucha, 1);
    EXPECT_EQ(back->star_count, 40);
    ASSERT_EQ(back->levellist.size(), 1u);
    EXPECT_EQ(back->levellist[0].id_level, 4);
    EXPECT_EQ(back->levellist[0].stars, 2);
    // 6.5 has an exact float form, so a plain comparison is enough.
    EXPECT_EQ(back->levellist[0].cam_size, 6.5f);
    EXPECT_TRUE(back->levellist[0].lvl_passed);
    EXPECT_TRUE(back->levellist[0].dop_points);
    ASSERT_EQ(back->suchalist.size(), 1u);
    EXPECT_EQ(back->suchalist[0].id, 2);
    EXPECT_EQ(back->suchalist[0].cost, 90);
    EXPECT_TRUE(back->suchalist[0]._open);
}

TEST(ProgressRecordText, MissingMembersKeepDefaultsUnknownOnesAreIgnored) {
    const auto r = ProgressRecord::Read(R"({"crystals": 5, "star_count": 2, "future": [1, 2],
                                           "suchalist": [{"id": 1, "_open": true, "shiny": "yes"}]})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->crystals, 5);
    EXPECT_EQ(r->level, 0);
    EXPECT_EQ(r->star_count, 2);
    EXPECT_TRUE(r->levellist.empty());
    ASSERT_EQ(r->suchalist.size(), 1u);
    EXPECT_EQ(r->suchalist[0].cost, 0);
}

TEST(ProgressRecordText, TextsThatAreNoRecordAreRefused) {
    // The array and the number are valid JSON but no objects; the last text lacks its closing
    // brace.
    for (const char* text : {"not json", "[1, 2]", "42", R"({"crystals": 1)"})
        EXPECT_FALSE(ProgressRecord::Read(text)) << text;
}

// A member of the wrong kind, or a number the member cannot hold, is skipped and named: the
// member keeps its starting value (never a different number) and the rest is read.
TEST(ProgressRecordText, WrongMembersAreSkippedAndNamed) {
    // Several numbers would turn into believable ones if they were cut to 32 bits: 4294967338 is
    // 2^32 + 42 and would become 42, and 1099511627776 is 2^40 and would become 0. For cam_size
    // the bound is the largest float, about 3.4e38. An entry of the wrong kind is named as a
    // whole, levellist[0], and a bad member inside an entry with its path.
    const struct {
        const char* text;
        std::vector<std::string> skipped;
    } cases[] = {
        {R"({"crystals": "many"})", {"crystals"}},
        {R"({"level": 2.5})", {"level"}},
        {R"({"crystals": 4294967338})", {"crystals"}},
        {R"({"crystals": 9223372036854775808})", {"crystals"}},
        {R"({"star_count": -2147483649})", {"star_count"}},
        {R"({"level": 18446744073709551615})", {"level"}},
        {R"({"crystals": 1e300})", {"crystals"}},
        {R"({"levellist": {"id_level": 1}})", {"levellist"}},
        {R"({"levellist": [3, {"stars": 1099511627776}]})", {"levellist[0]", "levellist[1].stars"}},
        {R"({"levellist": [{"cam_size": 1e39}, {"cam_size": -3.5e38}]})",
         {"levellist[0].cam_size", "levellist[1].cam_size"}},
        {R"({"suchalist": [{"_open": 1, "cost": 2147483648}]})", {"suchalist[0].cost", "suchalist[0]._open"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> skipped;
        const auto r = ProgressRecord::Read(c.text, &skipped);
        ASSERT_TRUE(r) << c.text;
        // The order counts too: cost is named before _open although the text has them the other
        // way round.
        EXPECT_EQ(skipped, c.skipped) << c.text;
        // These two show that a skipped number leaves the starting value of 0 in place.
        EXPECT_EQ(r->crystals, 0) << c.text;
        EXPECT_EQ(r->level, 0) << c.text;
    }
}

// Other tools write whole numbers as floats; their values are taken, beside a skipped member.
TEST(ProgressRecordText, WholeFloatsAreReadBesideSkippedMembers) {
    std::vector<std::string> skipped;
    // 15.0 and -3e0 have no fraction and fit an int, so they are taken. The budget of 7.5 would
    // lose its half, so it is skipped while the rest of its level is kept.
    const auto r = ProgressRecord::Read(
        R"({"crystals": 15.0, "level": -3e0, "star_count": "x",
            "levellist": [{"id_level": 2.0, "stars": 3.0, "lvl_passed": true, "budget": 7.5}]})",
        &skipped);
    ASSERT_TRUE(r);
    EXPECT_EQ(skipped, (std::vector<std::string>{"star_count", "levellist[0].budget"}));
    EXPECT_EQ(r->crystals, 15);
    EXPECT_EQ(r->level, -3);
    ASSERT_EQ(r->levellist.size(), 1u);
    EXPECT_EQ(r->levellist[0].id_level, 2);
    EXPECT_EQ(r->levellist[0].stars, 3);
    EXPECT_TRUE(r->levellist[0].lvl_passed);
}

// Whatever reading accepts, writing gives back, down to the last bit of a float.
TEST(ProgressRecordText, WhatIsReadIsWrittenBackTheSame) {
    // Edge values: both ends of an int, the largest float, the smallest one above zero (1e-45
    // rounds to it), a negative zero, and 123456789012, which a float can hold only as
    // 123456790528.
    for (const char* text : {R"({"crystals": 2147483647, "level": -2147483648})",
                             R"({"levellist": [{"cam_size": 3.4028234663852886e38, "budget": -2147483648}]})",
                             R"({"levellist": [{"cam_size": 1e-45}, {"cam_size": -0.0}, {"cam_size": 123456789012}]})",
                             R"({"levellist": [{"cam_size": 0.1}], "suchalist": [{"cost": 2147483647}]})"}) {
        SCOPED_TRACE(text);
        const auto first = ProgressRecord::Read(text);
        ASSERT_TRUE(first);
        const std::string written = ProgressRecord::Write(*first);
        const auto again = ProgressRecord::Read(written);
        ASSERT_TRUE(again) << written;
        // The input text itself is not compared, since writing may add members it left out. Two
        // writes with a read between them must match.
        EXPECT_EQ(ProgressRecord::Write(*again), written);
    }
}

}  // namespace
