/*
 * Checks what happens between loading the scene and the first level being built, for new and
 * returning players. Each test prepares the preferences and then calls Start, whose scene load
 * runs the whole sequence. A readable record restores the counters, passed levels and owned
 * sceneries; without one the counters are set up afresh, and with a broken one they are kept. The
 * level to build comes from CurLevel, or from the highest level reached when none is stored.
 * Preferences outlive a scene load, so preparing them has to come before Start.
 */
#include <gtest/gtest.h>

#include "../fixtures/LevelRig.h"
#include "engine/ui/Text.h"
#include "game/core/ProgressRecord.h"
#include "game/levels/Level_pref.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/UIManager.h"

using engine::Prefs;
using engine::SystemInfo;
using fixtures::LevelRig;

namespace {

// Two passed levels (1 with 3 stars, 2 with 2), the second scenery owned, and counters.
constexpr const char* kRecord =
    R"({"crystals": 14, "level": 3, "cur_sucha": 1, "star_count": 5,
        "levellist": [{"id_level": 1, "stars": 3, "lvl_passed": true},
                      {"id_level": 2, "stars": 2, "lvl_passed": true},
                      {"id_level": 3, "stars": 1, "lvl_passed": false}],
        "suchalist": [{"id": 0, "_open": true}, {"id": 1, "_open": true}]})";

class Startup : public ::testing::Test {
protected:
    // Loads the scene; the save manager's start step runs the start-up sequence.
    void Start() {
        w.Load([&] {
            rig = LevelRig::Build(w);
            rig.Catalogue(6);
            // The second scenery starts closed, so finding it open later proves that the record
            // was applied.
            rig.levels->suchalist = {{0, 0, nullptr, nullptr, true}, {1, 30, nullptr, nullptr, false}};
            rig.saves->SetEnabled(true);
            engine::GameObject* ui = w.Object("UI");
            auto* screens = ui->AddComponent<game::UIManager>();
            screens->Star_Count = w.Object("Stars", ui)->AddComponent<engine::Text>();
            screens->Gems_Count = w.Object("Gems", ui)->AddComponent<engine::Text>();
            // A marker no counter can produce, so a test can tell whether the texts were
            // refreshed.
            screens->Star_Count->text = screens->Gems_Count->text = "-";
            rig.money->myUIManager = screens;
            ui->AddComponent<game::LanguageManager>();
        });
    }
    const game::Level& Level(int i) const { return rig.levels->levellist[size_t(i)]; }
    std::string StarsShown() const { return rig.money->myUIManager->Star_Count->text; }

    fixtures::GameWorld w;
    LevelRig rig;
};

TEST_F(Startup, FirstRunTakesTheLanguageFromTheDevice) {
    const std::pair<const char*, const char*> cases[] = {{"Belarusian", "Russian"}, {"Russian", "Russian"},
                                                         {"Turkish", "Turkish"},    {"Ukrainian", "Ukrainian"},
                                                         {"English", "English"},    {"German", "English"}};
    for (const auto& [device, language] : cases) {
        // A language stored by the round before would win over the device, so each round starts
        // with no preferences.
        Prefs::DeleteAll();
        SystemInfo::OverrideLanguage(device);
        Start();
        // Belarusian is served in Russian, and German, which has no entry of its own, falls back
        // to English.
        EXPECT_EQ(Prefs::GetString("Language"), language) << device;
    }
}

TEST_F(Startup, FirstRunInitialisesTheCountersAndBuildsTheFirstLevel) {
    for (bool emptyRecord : {false, true}) {
        SCOPED_TRACE(emptyRecord ? "empty record" : "no record");
        Prefs::DeleteAll();
        if (emptyRecord) Prefs::SetString("Saving", "");
        // Leftover values: the level and the stars have to be reset to 0, while the gems are kept.
        Prefs::SetInt("Gems", 5);
        Prefs::SetInt("CurLevel", 4);
        Prefs::SetInt("StarCount", 9);
        Start();
        for (const char* key : {"CurLevel", "MaxLevel", "CurSucha", "StarCount"}) EXPECT_EQ(Prefs::GetInt(key), 0) << key;
        EXPECT_EQ(Prefs::GetInt("GoToTimer"), 1);
        EXPECT_EQ(Prefs::GetInt("Gems"), 5);
        EXPECT_EQ(Prefs::GetString("Saving"), "");
        EXPECT_EQ(rig.levels->Cur_Level, 0);
        EXPECT_EQ(StarsShown(), "-");  // the counters are not refreshed
        EXPECT_FALSE(rig.loadingPan->activeSelf());
        EXPECT_FALSE(w.Logged("LOADED"));
    }
}

TEST_F(Startup, LanguageChosenBeforeTheFirstSaveSurvives) {
    SystemInfo::OverrideLanguage("Russian");
    Prefs::SetString("Language", "Ukrainian");
    Start();
    // The second start still finds no saved record, so it goes through the first-run path again
    // and must not replace the chosen language.
    Start();  // a reload is a start like any other
    EXPECT_EQ(Prefs::GetString("Language"), "Ukrainian");
}

TEST_F(Startup, ReturningPlayerGetsProgressBack) {
    SystemInfo::OverrideLanguage("Russian");
    Prefs::SetString("Saving", kRecord);
    Prefs::SetString("Language", "Turkish");
    // Differs from the record's level 3 to show that the stored current level decides what is
    // built, while MaxLevel comes from the record.
    Prefs::SetInt("CurLevel", 2);
    Prefs::SetInt("Gems", 99);  // spent or earned after the save: the record wins
    Start();

    EXPECT_EQ(Prefs::GetInt("Gems"), 14);
    EXPECT_EQ(Prefs::GetInt("MaxLevel"), 3);
    EXPECT_EQ(Prefs::GetInt("CurSucha"), 1);
    EXPECT_EQ(Prefs::GetInt("StarCount"), 5);
    EXPECT_EQ(StarsShown(), "5");
    EXPECT_TRUE(Level(1).lvl_passed);
    EXPECT_EQ(Level(1).stars, 3);
    EXPECT_EQ(Level(2).stars, 2);
    EXPECT_FALSE(Level(3).lvl_passed);  // listed, but not as passed
    // The record gives this level one star, but an entry that is not passed is not applied at all.
    EXPECT_EQ(Level(3).stars, 0);
    EXPECT_TRUE(rig.levels->suchalist[1]._open);
    EXPECT_EQ(rig.levels->Cur_Level, 2);
    EXPECT_EQ(Prefs::GetString("Language"), "Turkish");
    EXPECT_TRUE(w.Logged("LOADED"));
    EXPECT_TRUE(w.Logged(kRecord));
}

TEST_F(Startup, WithoutCurrentLevelTheHighestReachedIsBuilt) {
    Prefs::SetString("Saving", kRecord);
    // CurLevel was never stored, so the record's level 3 is used.
    Start();
    EXPECT_EQ(rig.levels->Cur_Level, 3);
}

TEST_F(Startup, StoredLevelBeyondTheCatalogueBuildsTheNearestOne) {
    Prefs::SetString("Saving", kRecord);
    // The catalogue has six levels, 0 to 5, so 40 is pulled back to 5.
    Prefs::SetInt("CurLevel", 40);
    Start();
    EXPECT_EQ(rig.levels->Cur_Level, 5);
    EXPECT_FALSE(rig.loadingPan->activeSelf());
}

TEST_F(Startup, UnreadableRecordIsKeptAndTheGameGoesOn) {
    // The text breaks off in the middle of a member, so no record can be read from it.
    const std::string broken = R"({"crystals": 14, "level": )";
    Prefs::SetString("Saving", broken);
    Prefs::SetString("Language", "Russian");
    Prefs::SetInt("Gems", 7);
    Prefs::SetInt("StarCount", 3);
    Prefs::SetInt("MaxLevel", 2);
    Start();

    // The broken text is kept under a key of its own, because the next save writes over Saving.
    EXPECT_EQ(Prefs::GetString("SavingUnreadable"), broken);
    EXPECT_EQ(Prefs::GetInt("Gems"), 7);
    EXPECT_EQ(Prefs::GetInt("StarCount"), 3);
    EXPECT_EQ(StarsShown(), "3");
    // With no CurLevel and no record, the level comes from the stored MaxLevel.
    EXPECT_EQ(rig.levels->Cur_Level, 2);
    EXPECT_EQ(Prefs::GetString("Language"), "Russian");
    EXPECT_TRUE(w.Logged("LOADED"));

    // Saving works again afterwards and builds a readable record from the counters that were kept.
    rig.saves->Saving();
    const auto record = game::ProgressRecord::Read(Prefs::GetString("Saving"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->crystals, 7);
    EXPECT_EQ(record->level, 2);
}

TEST_F(Startup, RecordEntriesOutsideTheCatalogueAreSkipped) {
    // Ids 99 and -1 lie past either end of the six levels. The good entries stand last in their
    // lists, so the test also shows that a bad one does not stop the reading.
    Prefs::SetString("Saving", R"({"level": 1, "levellist": [{"id_level": 99, "lvl_passed": true},
                                                         {"id_level": -1, "lvl_passed": true},
                                                         {"id_level": 1, "stars": 2, "lvl_passed": true}],
                                   "suchalist": [{"id": 7, "_open": true}, {"id": 1, "_open": true}]})");
    Start();
    EXPECT_TRUE(w.Logged("Saving: no level 99 in the catalogue, skipped"));
    EXPECT_TRUE(w.Logged("Saving: no level -1 in the catalogue, skipped"));
    EXPECT_TRUE(w.Logged("Saving: no scenery 7 in the catalogue, skipped"));
    EXPECT_EQ(Level(1).stars, 2);
    EXPECT_TRUE(rig.levels->suchalist[1]._open);
    EXPECT_EQ(rig.levels->Cur_Level, 1);
}

TEST_F(Startup, ChoosingALevelReloadsIntoIt) {
    Prefs::SetString("Saving", kRecord);
    Start();
    auto* entry = w.Object("Entry")->AddComponent<game::Level_pref>();
    entry->Level_numb = 4;
    entry->ChooseLvl();
    // The choice goes through the preferences: ChooseLvl stores it, and the start after the reload
    // picks it up ahead of the record's level 3.
    EXPECT_EQ(Prefs::GetInt("CurLevel"), 4);
    w.Frames();  // the reload happens at the end of the frame
    EXPECT_EQ(game::LevelManager::levelManager->Cur_Level, 4);
}

}  // namespace
