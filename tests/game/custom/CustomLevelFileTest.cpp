/*
 * Exercises the file of custom levels on a real folder: a write and read back, a read of damaged
 * text, and a write that cannot succeed. Trouble is reported as text, where an empty string means
 * success, both from a write and in the result of a read. A damaged file is moved aside before the
 * read returns, which leaves the name free for the next write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../fixtures/PrefsFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "game/custom/CustomLevelFile.h"

namespace fs = std::filesystem;
using game::CustomLevel;
using game::CustomLevelFile;

namespace {

const std::string kLevels = "custom-levels.json";

TEST(CustomLevelFile, KeptBesideTheBridgesAndReadBackAsWritten) {
    fixtures::PrefsFolder prefs("custom");
    EXPECT_EQ(CustomLevelFile::Path(), prefs.Kept(kLevels).string());
    // A file that does not exist yet is no trouble: the list is empty and so is the message.
    const CustomLevelFile::Reading none = CustomLevelFile::Read();
    EXPECT_TRUE(none.levels.empty());
    EXPECT_EQ(none.trouble, "");
    // Covers a full train of four, empty trains and a budget of 0. The 99999 is beyond what the
    // editing steps allow in their test, yet the file takes it; 131072 is refused below.
    const CustomLevelFile::Levels levels{{5.5f, true, {0, 2, 1, 2}, 1234}, {3, false, {}, 100}, {7, false, {1}, 99999}, {6, true, {}, 0}};
    EXPECT_EQ(CustomLevelFile::Write(levels), "");
    const CustomLevelFile::Reading back = CustomLevelFile::Read();
    EXPECT_EQ(back.levels, levels);
    EXPECT_EQ(back.trouble, "");
    // The levels never touch the progress.
    EXPECT_FALSE(engine::Prefs::HasKey("Saving"));
}

TEST(CustomLevelFile, ADamagedFileIsRefusedWithAMessageAndKeptAside) {
    const struct {
        const char* text;
        const char* why;
    } bad[] = {
        {"{\"levels\": [", "not JSON"},
        {"[]", "expected an object with a list of levels"},
        {"{\"levels\": [{\"cam_size\": 4.5, \"dop_points\": false, \"vagons\": [], \"budget\": 500}]}", "level 0, cam_size"},
        {"{\"levels\": [{\"cam_size\": 5, \"dop_points\": 1, \"vagons\": [], \"budget\": 500}]}", "level 0, dop_points"},
        {"{\"levels\": [{\"cam_size\": 5, \"dop_points\": false, \"vagons\": [0, 0, 0, 0, 0], \"budget\": 500}]}",
         "level 0, vagons"},
        {"{\"levels\": [{\"cam_size\": 5, \"dop_points\": false, \"vagons\": [3], \"budget\": 500}]}", "level 0, vagons"},
        {"{\"levels\": [{\"cam_size\": 5, \"dop_points\": false, \"vagons\": [], \"budget\": 500}, "
         "{\"cam_size\": 5, \"dop_points\": false, \"vagons\": []}]}",
         "level 1, budget: missing"},
        {"{\"levels\": [{\"cam_size\": 5, \"dop_points\": false, \"vagons\": [], \"budget\": -1}]}", "level 0, budget"},
        {"{\"levels\": [{\"cam_size\": 5, \"dop_points\": false, \"vagons\": [], \"budget\": 131072}]}", "level 0, budget"},
    };
    // Each row gets a fixture of its own, made anew before its file is written.
    for (const auto& [text, why] : bad) {
        SCOPED_TRACE(text);
        fixtures::PrefsFolder prefs("custom");
        // Without the folder the stream would fail silently, and the read would find no file
        // instead of a damaged one.
        fs::create_directories(prefs.Kept(kLevels).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the read.
        std::ofstream(prefs.Kept(kLevels)) << text;
        // Emptied so that the single line counted below can come from this read alone.
        engine::Log::Clear();
        const CustomLevelFile::Reading read = CustomLevelFile::Read();
        EXPECT_TRUE(read.levels.empty());
        // Searched for, not compared whole, so the message may say more after the reason.
        EXPECT_NE(read.trouble.find(prefs.Kept(kLevels).string() + ": " + why), std::string::npos) << read.trouble;
        // Not lost: set aside under a name of its own, with what it held.
        EXPECT_FALSE(fs::exists(prefs.Kept(kLevels)));
        std::ifstream aside(prefs.Kept(kLevels).string() + ".unreadable");
        // A missing copy would read as an empty string and fail here too, since no text in the
        // table is empty.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);
        ASSERT_EQ(engine::Log::Lines().size(), 1u);
        EXPECT_EQ(engine::Log::Lines()[0], "Custom levels: " + read.trouble);
        // The next level kept starts a new file.
        EXPECT_EQ(CustomLevelFile::Write({CustomLevel{}}), "");
        // A default level must pass the reader's own checks for this to hold.
        EXPECT_EQ(CustomLevelFile::Read().levels, CustomLevelFile::Levels{CustomLevel{}});
    }
}

TEST(CustomLevelFile, AWriteThatFailsSaysWhy) {
    fixtures::PrefsFolder prefs("custom");
    // A file where the folder of the kept files should be.
    std::ofstream(prefs.folder / "bridges") << "not a folder";
    // The folder cannot be made where a plain file has its name, and the failure comes back as
    // text.
    EXPECT_NE(CustomLevelFile::Write({CustomLevel{}}), "");
    // The file in the way must survive the failed write.
    EXPECT_TRUE(fs::is_regular_file(prefs.folder / "bridges"));
}

}  // namespace
