#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/platform/DurableFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

using engine::DurableFile;
using engine::Log;
using engine::Prefs;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Temporary files that writes left in the folder.
int Leftovers(const fs::path& folder) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder)) n += entry.path().filename().string().find(".tmp") != std::string::npos;
    return n;
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

class PrefsFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 ("prefs-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "prefs.json").string();
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override {
        DurableFile::simulateCrashBeforeRename = false;
        Prefs::Close();
        Log::SetEcho(true);
        fs::remove_all(folder);
    }
    void Reopen() {
        Prefs::Close();
        Prefs::Open(path);
    }
    fs::path folder;
    std::string path;
};

const std::string cyrillicKey = "Язык";
const std::string cyrillic = "УРОВЕНЬ Беларусь";
const std::string turkish = "SEVİYE ıİşŞğĞ";
const std::string zeroWidth = "a\u200Bb\u200C\u200D\uFEFF";
const std::string awkward = "{\"ints\": [\\ \"quoted\"\n\ttab}";

TEST_F(PrefsFile, ValuesSurviveCloseAndReopen) {
    Prefs::Open(path);
    Prefs::SetInt("CurLevel", 7);
    Prefs::SetInt("Max", INT_MAX);
    Prefs::SetInt("Min", INT_MIN);
    Prefs::SetInt("Zero", 0);
    Prefs::SetString(cyrillicKey, cyrillic);
    Prefs::SetString(turkish, turkish);
    Prefs::SetString(zeroWidth, zeroWidth);
    Prefs::SetString("Awkward", awkward);
    Prefs::SetString("Empty", "");
    Prefs::SetInt("Gone", 3);
    Prefs::DeleteKey("Gone");

    Reopen();
    EXPECT_EQ(Prefs::GetInt("CurLevel"), 7);
    EXPECT_EQ(Prefs::GetInt("Max"), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("Min"), INT_MIN);
    EXPECT_TRUE(Prefs::HasKey("Zero"));
    EXPECT_EQ(Prefs::GetString(cyrillicKey), cyrillic);
    EXPECT_EQ(Prefs::GetString(turkish), turkish);
    EXPECT_EQ(Prefs::GetString(zeroWidth), zeroWidth);
    EXPECT_FALSE(Prefs::HasKey("a\u200C\u200D\uFEFF"));  // the invisible characters are part of the key
    EXPECT_EQ(Prefs::GetString("Awkward"), awkward);
    EXPECT_TRUE(Prefs::HasKey("Empty"));
    EXPECT_FALSE(Prefs::HasKey("Gone"));
    EXPECT_EQ(Prefs::GetInt("Gone"), 0);
    EXPECT_EQ(Prefs::GetString("Never"), "");
    EXPECT_EQ(Prefs::GetInt("Never", 5), 5);
}

TEST_F(PrefsFile, EveryWriteIsOnDiskBeforeAnyClose) {
    Prefs::Open(path);
    Prefs::SetInt("Gems", 12);
    Prefs::Open(path);  // as after a crash: nothing was closed
    EXPECT_EQ(Prefs::GetInt("Gems"), 12);
    Prefs::DeleteAll();
    Prefs::Open(path);
    EXPECT_FALSE(Prefs::HasKey("Gems"));
}

TEST_F(PrefsFile, WritingOneKindReplacesTheOther) {
    Prefs::Open(path);
    Prefs::SetInt("Language", 1);
    Prefs::SetString("Language", "Turkish");
    Prefs::SetString("Sound", "off");
    Prefs::SetInt("Sound", 1);
    Reopen();
    EXPECT_EQ(Prefs::GetString("Language"), "Turkish");
    EXPECT_EQ(Prefs::GetInt("Language"), 0);
    EXPECT_EQ(Prefs::GetInt("Sound"), 1);
    EXPECT_EQ(Prefs::GetString("Sound"), "");
}

TEST_F(PrefsFile, CrashBeforeRenameKeepsTheOldFile) {
    Prefs::Open(path);
    Prefs::SetInt("Gems", 5);
    Prefs::SetString("LastAd", "2025-01-01 10:00:00");
    DurableFile::simulateCrashBeforeRename = true;
    Prefs::SetInt("Gems", 9);
    EXPECT_EQ(Leftovers(folder), 1);

    Reopen();
    EXPECT_EQ(Prefs::GetInt("Gems"), 5);
    EXPECT_EQ(Prefs::GetString("LastAd"), "2025-01-01 10:00:00");
    EXPECT_EQ(Leftovers(folder), 0);
    Prefs::SetInt("Gems", 6);  // the hook stopped one write only
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Gems"), 6);
}

TEST_F(PrefsFile, CrashDuringTheFirstWriteLeavesNoStore) {
    Prefs::Open(path);
    DurableFile::simulateCrashBeforeRename = true;
    Prefs::SetInt("Gems", 9);
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("Gems"));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PrefsFile, MissingFoldersAreCreated) {
    path = (folder / "deep" / "er" / "prefs.json").string();
    Prefs::Open(path);
    Prefs::SetInt("MaxLevel", 3);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("MaxLevel"), 3);
}

TEST_F(PrefsFile, UnreadableFilesAreKeptAsideUnderNewNames) {
    WriteFile(path, "not json");
    Prefs::Open(path);
    EXPECT_FALSE(Prefs::HasKey("not json"));
    EXPECT_EQ(ReadFile(path + ".unreadable"), "not json");
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(path + ".unreadable"), std::string::npos) << Log::Lines()[0];

    Prefs::SetInt("Gems", 4);  // the game goes on with a fresh file
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Gems"), 4);

    WriteFile(path, "{\"ints\": {\"Gems\": 1");
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("Gems"));
    EXPECT_EQ(ReadFile(path + ".unreadable"), "not json");
    EXPECT_EQ(ReadFile(path + ".unreadable-2"), "{\"ints\": {\"Gems\": 1");
    EXPECT_EQ(Log::Lines().size(), 2u);
}

// Each of these is refused whole, and the store starts empty.
TEST_F(PrefsFile, FilesOfTheWrongShapeAreKeptAside) {
    const std::string cases[] = {
        "",
        "[1, 2]",
        "42",
        "{\"ints\": [1]}",
        "{\"strings\": \"x\"}",
        "{\"ints\": {\"Gems\": \"5\"}}",
        "{\"ints\": {\"Gems\": 1.5}}",
        "{\"ints\": {\"Gems\": 4294967296}}",
        "{\"ints\": {\"Gems\": -2147483649}}",
        "{\"strings\": {\"Name\": 3}}",
        "{\"ints\": {\"Key\": 1}, \"strings\": {\"Key\": \"1\"}}",
        "{\"strings\": {\"Name\": \"\xC3\x28\"}}",
        "{\"ints\": {\"Ok\": 1}} trailing",
    };
    for (const auto& text : cases) {
        Prefs::Close();
        fs::remove(path + ".unreadable");
        WriteFile(path, text);
        Prefs::Open(path);
        EXPECT_FALSE(Prefs::HasKey("Gems") || Prefs::HasKey("Name") || Prefs::HasKey("Key") || Prefs::HasKey("Ok"))
            << text;
        EXPECT_EQ(ReadFile(path + ".unreadable"), text);
        EXPECT_FALSE(fs::exists(path));
    }
}

TEST_F(PrefsFile, FolderInPlaceOfTheFileIsKeptAside) {
    fs::create_directories(path);
    Prefs::Open(path);
    EXPECT_TRUE(fs::is_directory(path + ".unreadable"));
    Prefs::SetInt("Gems", 2);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Gems"), 2);
}

TEST_F(PrefsFile, ExtremeIntegersAndMissingSectionsRead) {
    WriteFile(path, "{\"ints\": {\"Max\": 2147483647, \"Min\": -2147483648}}");
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("Max"), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("Min"), INT_MIN);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PrefsFile, WritesKeepTheModeTheLinkAndWhatOthersStored) {
    fs::create_directories(folder / "real");
    const std::string real = (folder / "real" / "prefs.json").string();
    WriteFile(real, R"({"ints": {"Gems": 1}, "cloud": {"id": "x7"}, "version": 3})");
    ::chmod(real.c_str(), 0600);
    fs::create_symlink(fs::path("real") / "prefs.json", path);
    Prefs::Open(path);
    Prefs::SetInt("Gems", 2);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(ModeOf(real), 0600u);
    const auto doc = nlohmann::json::parse(ReadFile(real));
    EXPECT_EQ(doc["ints"]["Gems"], 2);
    EXPECT_EQ(doc["cloud"]["id"], "x7");
    EXPECT_EQ(doc["version"], 3);
    ::chmod(real.c_str(), 0640);
    Prefs::DeleteAll();
    EXPECT_EQ(ModeOf(real), 0640u);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(real))["version"], 3);
}

// A name beside the file that someone else made is never written into.
TEST_F(PrefsFile, WritesNeverGoThroughAForeignTemporaryName) {
    Prefs::Open(path);
    WriteFile(folder / "other", "keep");
    fs::create_symlink(folder / "other", path + ".tmp");
    Prefs::SetInt("Gems", 3);
    EXPECT_EQ(ReadFile(folder / "other"), "keep");
    EXPECT_FALSE(fs::is_symlink(path));
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Gems"), 3);
}

// While another copy of the program has the file, this one reads it, says so, and never
// writes, nor clears what the other copy may be in the middle of writing.
TEST_F(PrefsFile, ASecondCopyIsToldAndLeavesTheFileAlone) {
    Prefs::Open(path);
    Prefs::SetInt("Gems", 5);
    DurableFile::simulateCrashBeforeRename = true;
    Prefs::SetInt("Gems", 6);  // the other copy's write in progress
    Prefs::Close();
    const std::string saved = ReadFile(path);
    int other = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    Log::Clear();
    Prefs::Open(path);
    EXPECT_TRUE(Prefs::ReadOnly());
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("another copy of the program is using " + path), std::string::npos);
    EXPECT_EQ(Prefs::GetInt("Gems"), 5);
    Prefs::SetInt("Gems", 9);
    Prefs::DeleteAll();
    EXPECT_EQ(ReadFile(path), saved);
    EXPECT_EQ(Leftovers(folder), 1);

    ::close(other);
    Reopen();  // the other copy has gone: this one writes again
    EXPECT_FALSE(Prefs::ReadOnly());
    Prefs::SetInt("Gems", 7);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Gems"), 7);
}

TEST(PrefsMemory, WithoutOpenTheStoreLivesInMemory) {
    Prefs::Close();
    Prefs::SetInt("Gems", 3);
    Prefs::SetString("Language", "Russian");
    EXPECT_EQ(Prefs::GetInt("Gems"), 3);
    EXPECT_EQ(Prefs::GetString("Language"), "Russian");
    EXPECT_EQ(Prefs::Path(), "");
    Prefs::DeleteKey("Gems");
    EXPECT_FALSE(Prefs::HasKey("Gems"));
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("Language"));
}

TEST(PrefsDefaultPath, FollowsTheDataFolderOfTheUser) {
    struct Case {
        const char* dataHome;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/data", "/home/p", "/data/game/prefs.json"},
        {nullptr, "/home/p", "/home/p/.local/share/game/prefs.json"},
        {"relative", "/home/p", "/home/p/.local/share/game/prefs.json"},  // only an absolute folder counts
        {nullptr, nullptr, "./game/prefs.json"},
    };
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    const std::string keptData = savedData ? savedData : "", keptHome = savedHome ? savedHome : "";
    auto put = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    for (const auto& c : cases) {
        put("XDG_DATA_HOME", c.dataHome);
        put("HOME", c.home);
        EXPECT_EQ(Prefs::DefaultPath("game"), c.expected);
    }
    put("XDG_DATA_HOME", savedData ? keptData.c_str() : nullptr);
    put("HOME", savedHome ? keptHome.c_str() : nullptr);
}

}  // namespace
