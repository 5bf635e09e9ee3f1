/*
 * Checks the store of named integers and strings that is kept in a JSON file: saving and
 * reloading, interrupted and failed writes, unreadable files, a second running copy, held writes,
 * and the default location. The store, the log and the crash hook are shared by the whole process,
 * so the fixture gives each test its own folder and resets them around it. Most tests write, then
 * open the file again, so that the values checked come from disk and not from memory. The last two
 * tests use no file.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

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
    // Binary mode keeps the bytes as they are, so contents can be compared exactly.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Temporary files that writes left in the folder.
int Leftovers(const fs::path& folder) {
    int n = 0;
    // The mark is searched for anywhere in the name, because temporary names go on after ".tmp".
    // Each match adds 1.
    for (const auto& entry : fs::directory_iterator(folder)) n += entry.path().filename().string().find(".tmp") != std::string::npos;
    return n;
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    // Keeps the permission bits and drops the file type. The struct starts zeroed, so a failed
    // stat gives 0, which matches none of the expected modes.
    return st.st_mode & 07777;
}

class PrefsFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep tests that run side by side out of each other's folders.
        folder = fs::temp_directory_path() /
                 ("prefs-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "prefs.json").string();
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override {
        // The hook goes off before Close, which may still write held values, and the folder is
        // removed last. A test that stopped early at a failed assertion is cleaned up here too.
        DurableFile::simulateCrashBeforeRename = false;
        Prefs::Close();
        Log::SetEcho(true);
        fs::remove_all(folder);
    }
    // Uses the path member, so a test that wants another file has to change path and not just pass
    // a different one to Open.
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
// Braces, quotes, a backslash, a newline and a tab, which have to be escaped in JSON or could be
// taken for its structure.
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
    // HasKey is asked because GetInt gives 0 for a missing key as well. The empty string below is
    // checked the same way.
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
    // Deleting has to reach the disk at once just as setting does, so the file is opened again
    // without a Close here too.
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
    // A key holds one value of one kind. Asking for the other kind gives the default, as if the
    // key were missing, and no conversion takes place.
    EXPECT_EQ(Prefs::GetInt("Language"), 0);
    EXPECT_EQ(Prefs::GetInt("Sound"), 1);
    EXPECT_EQ(Prefs::GetString("Sound"), "");
}

TEST_F(PrefsFile, CrashBeforeRenameKeepsTheOldFile) {
    Prefs::Open(path);
    Prefs::SetInt("Gems", 5);
    Prefs::SetString("LastAd", "2025-01-01 10:00:00");
    // The next write stops after its temporary file is made and before that file takes the real
    // name. The old file is therefore untouched, and one leftover stays behind.
    DurableFile::simulateCrashBeforeRename = true;
    Prefs::SetInt("Gems", 9);
    EXPECT_EQ(Leftovers(folder), 1);

    // Opening again reads the old file and clears the leftover away; the interrupted 9 is lost.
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
    // Having no file is an ordinary first start, so it is not reported.
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PrefsFile, MissingFoldersAreCreated) {
    // Changing the member makes Reopen and TearDown work with the deeper path.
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
    // The bad file is renamed, not deleted, and the log line gives its new name so that the player
    // can find it.
    EXPECT_EQ(ReadFile(path + ".unreadable"), "not json");
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(path + ".unreadable"), std::string::npos) << Log::Lines()[0];

    Prefs::SetInt("Gems", 4);  // the game goes on with a fresh file
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Gems"), 4);

    // JSON cut off in the middle, written while the store is open. Nothing is held back at that
    // moment, so Close does not write over it and Open meets the broken text.
    WriteFile(path, "{\"ints\": {\"Gems\": 1");
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("Gems"));
    EXPECT_EQ(ReadFile(path + ".unreadable"), "not json");
    // The first kept file must not be overwritten, so the second gets a number.
    EXPECT_EQ(ReadFile(path + ".unreadable-2"), "{\"ints\": {\"Gems\": 1");
    EXPECT_EQ(Log::Lines().size(), 2u);
}

// Each of these is refused whole, and the store starts empty.
TEST_F(PrefsFile, FilesOfTheWrongShapeAreKeptAside) {
    // Some cases are valid JSON with values that do not fit. 4294967296 is 2^32 and would become 0
    // if cut to 32 bits; -2147483649 is one below the smallest int. "Key" appears in both
    // sections, though a key has one kind. The bytes C3 28 are not valid UTF-8, since C3 needs a
    // continuation byte after it.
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
        // Without this the next bad file would be kept under a numbered name and the check below
        // would read the previous case.
        fs::remove(path + ".unreadable");
        WriteFile(path, text);
        Prefs::Open(path);
        EXPECT_FALSE(Prefs::HasKey("Gems") || Prefs::HasKey("Name") || Prefs::HasKey("Key") || Prefs::HasKey("Ok"))
            << text;
        EXPECT_EQ(ReadFile(path + ".unreadable"), text);
        // Moved, not copied: the real name is free for the next write.
        EXPECT_FALSE(fs::exists(path));
    }
}

TEST_F(PrefsFile, FolderInPlaceOfTheFileIsKeptAside) {
    fs::create_directories(path);
    Prefs::Open(path);
    // A folder can be renamed like a file, which frees the name for the write that follows.
    EXPECT_TRUE(fs::is_directory(path + ".unreadable"));
    Prefs::SetInt("Gems", 2);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Gems"), 2);
}

TEST_F(PrefsFile, ExtremeIntegersAndMissingSectionsRead) {
    // The two limits of int are still accepted, and the absent "strings" section counts as empty
    // and not as a wrong shape.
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
    // The link's target is relative, so it is resolved from the link's own folder. Writes have to
    // find the real file and replace that one, or the rename would put a plain file where the link
    // was.
    fs::create_symlink(fs::path("real") / "prefs.json", path);
    Prefs::Open(path);
    Prefs::SetInt("Gems", 2);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(ModeOf(real), 0600u);
    // The unknown "cloud" and "version" entries must come through a write unchanged, next to the
    // new value.
    const auto doc = nlohmann::json::parse(ReadFile(real));
    EXPECT_EQ(doc["ints"]["Gems"], 2);
    EXPECT_EQ(doc["cloud"]["id"], "x7");
    EXPECT_EQ(doc["version"], 3);
    ::chmod(real.c_str(), 0640);
    // The mode was changed since the last write, so it has to be taken from the file each time.
    // DeleteAll empties the stored values but keeps entries that are not its own.
    Prefs::DeleteAll();
    EXPECT_EQ(ModeOf(real), 0640u);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(real))["version"], 3);
}

// A name beside the file that someone else made is never written into.
TEST_F(PrefsFile, WritesNeverGoThroughAForeignTemporaryName) {
    Prefs::Open(path);
    WriteFile(folder / "other", "keep");
    // The link sits on the plain ".tmp" name. A write that opened it would put its text into
    // "other", and a rename would then turn the store itself into a link.
    fs::create_symlink(folder / "other", path + ".tmp");
    Prefs::SetInt("Gems", 3);
    EXPECT_EQ(ReadFile(folder / "other"), "keep");
    EXPECT_FALSE(fs::is_symlink(path));
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Gems"), 3);
}

using Notice = Prefs::Notice;

// While another copy of the program has the file, this one reads it, says so once, and
// writes nothing, nor clears what the other copy may be in the middle of writing. Once the
// other copy has gone, the next write takes the file over with this copy's own values.
TEST_F(PrefsFile, ASecondCopyIsToldOnceAndSavesOnceTheFirstHasGone) {
    Prefs::Open(path);
    Prefs::SetInt("Gems", 5);
    DurableFile::simulateCrashBeforeRename = true;
    Prefs::SetInt("Gems", 6);  // the other copy's write in progress
    Prefs::Close();
    const std::string saved = ReadFile(path);
    // A flock belongs to the opened file and not to the process, so this second descriptor shuts
    // the store out just as another program would.
    int other = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    Log::Clear();
    Prefs::Open(path);
    EXPECT_TRUE(Prefs::ReadOnly());
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("another copy of the program is using " + path), std::string::npos);
    // 5 is the last value that was renamed into place; the 6 is still in the temporary file.
    EXPECT_EQ(Prefs::GetInt("Gems"), 5);
    // The value changes in memory while the file stays as it was. It is this 9 that gets saved
    // later.
    Prefs::SetInt("Gems", 9);
    Prefs::SetString("Language", "Turkish");
    EXPECT_EQ(ReadFile(path), saved);
    EXPECT_EQ(Leftovers(folder), 1);
    // Opening and two refused writes together give one notice and one log line.
    EXPECT_EQ(Prefs::TakeNotices(), (std::vector<Notice>{{Notice::Kind::OtherCopy, engine::FileTrouble::Other, folder.string()}}));
    EXPECT_EQ(Log::Lines().size(), 1u);

    ::close(other);
    // Closing the descriptor released the lock. This write tries for it again, clears the leftover
    // and saves all values held in memory, not just "Stars".
    Prefs::SetInt("Stars", 1);  // the other copy has gone: this one writes what it holds
    EXPECT_FALSE(Prefs::ReadOnly());
    EXPECT_EQ(Leftovers(folder), 0);
    EXPECT_TRUE(Prefs::TakeNotices().empty());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Gems"), 9);
    EXPECT_EQ(Prefs::GetString("Language"), "Turkish");
    EXPECT_EQ(Prefs::GetInt("Stars"), 1);
}

// A lock file that cannot be opened may be another copy's: it is not taken as held, and
// nothing is written.
TEST_F(PrefsFile, ALockThatCannotBeOpenedIsNotHeld) {
    WriteFile(path, R"({"ints": {"Gems": 3}})");
    // A folder in place of the lock file cannot be opened for writing. The second way is a file
    // with no permissions at all.
    std::vector<std::function<void()>> locks = {[&] { fs::create_directories(path + ".lock"); }};
    if (::geteuid() != 0)  // the superuser opens any file
        locks.push_back([&] {
            WriteFile(path + ".lock", "");
            ::chmod((path + ".lock").c_str(), 0);
        });
    for (const auto& makeLock : locks) {
        // Clears whichever kind the previous round left, folder or file.
        fs::remove_all(path + ".lock");
        makeLock();
        Prefs::Open(path);
        EXPECT_TRUE(Prefs::ReadOnly());
        Prefs::SetInt("Gems", 4);
        EXPECT_EQ(ReadFile(path), R"({"ints": {"Gems": 3}})");
        EXPECT_EQ(Prefs::TakeNotices(),
                  (std::vector<Notice>{{Notice::Kind::OtherCopy, engine::FileTrouble::Other, folder.string()}}));
        Prefs::Close();
    }
}

// A write that fails leaves the old file whole, is told once with its reason, and is tried
// again at the next write.
TEST_F(PrefsFile, FailedWritesAreToldOnceAndTriedAgain) {
    // A name the temporary file beside it cannot have: 248 letters and ".tmp-XXXXXX".
    const std::string longPath = (folder / (std::string(248, 'p'))).string();
    // Common file systems allow 255 bytes in a name. The file has 248 and its ".lock" 253, but the
    // temporary name needs 248 + 11 = 259, so the store opens normally and just the write fails.
    WriteFile(longPath, R"({"ints": {"Gems": 3}})");
    Prefs::Open(longPath);
    Prefs::SetInt("Gems", 4);
    Prefs::SetInt("Gems", 5);
    EXPECT_EQ(ReadFile(longPath), R"({"ints": {"Gems": 3}})");
    // Two writes failed for the same reason, and one notice covers both.
    EXPECT_EQ(Prefs::TakeNotices(), (std::vector<Notice>{{Notice::Kind::NotSaved, engine::FileTrouble::Other, folder.string()}}));
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("File name too long"), std::string::npos) << Log::Lines()[0];

    // A data folder named after a file (XDG_DATA_HOME=~/notes.txt): no folder can be made.
    WriteFile(folder / "notes.txt", "mine");
    // A different path whose parent is a plain file. The reason is now NoFolder, which tells this
    // failure apart from the one above.
    Prefs::Open((folder / "notes.txt" / "game" / "prefs.json").string());
    Prefs::SetInt("Gems", 1);
    EXPECT_EQ(ReadFile(folder / "notes.txt"), "mine");
    const auto notices = Prefs::TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, Notice::Kind::NotSaved);
    EXPECT_EQ(notices[0].why, engine::FileTrouble::NoFolder);

    // Once the folder can be made, the next write makes it and goes through.
    fs::remove(folder / "notes.txt");
    Prefs::SetInt("Gems", 2);
    // Opened again so that the 2 is read from the new file and not from memory.
    Prefs::Open((folder / "notes.txt" / "game" / "prefs.json").string());
    EXPECT_EQ(Prefs::GetInt("Gems"), 2);
}

// Held writes reach the disk together, at Flush or at Close, and a value set to what it was
// writes nothing.
TEST_F(PrefsFile, HeldWritesReachTheDiskTogether) {
    Prefs::Open(path);
    Prefs::SetInt("Gems", 1);
    Prefs::HoldWrites(true);
    Prefs::SetInt("Gems", 2);
    Prefs::SetString("Saving", "{\"crystals\": 2}");
    // The held 2 is in memory while the file still says 1.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(path))["ints"]["Gems"], 1);
    Prefs::Flush();
    auto doc = nlohmann::json::parse(ReadFile(path));
    EXPECT_EQ(doc["ints"]["Gems"], 2);
    EXPECT_EQ(doc["strings"]["Saving"], "{\"crystals\": 2}");
    Prefs::SetInt("Gems", 3);
    // Close must write the held 3, as no Flush came before it.
    Prefs::Close();
    // Holding is turned off so that the write at the end would reach the disk at once if it were
    // made.
    Prefs::HoldWrites(false);
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("Gems"), 3);
    const auto before = fs::last_write_time(path);
    Prefs::SetInt("Gems", 3);
    // An unchanged modification time shows that no new file was put in place.
    EXPECT_EQ(fs::last_write_time(path), before);
}

// The file kept aside is the link, never what it leads to: that may be any file of the
// player's.
TEST_F(PrefsFile, AnUnreadableLinkIsMovedAsideItself) {
    WriteFile(folder / "notes.txt", "my notes");
    fs::create_symlink(folder / "notes.txt", path);
    Prefs::Open(path);
    // Renaming acts on the link itself, so the notes keep both their name and their text.
    EXPECT_EQ(ReadFile(folder / "notes.txt"), "my notes");
    EXPECT_TRUE(fs::is_symlink(path + ".unreadable"));
    Prefs::SetInt("Gems", 1);
    EXPECT_EQ(ReadFile(folder / "notes.txt"), "my notes");
    // The new store is an ordinary file; a write through the old link would have replaced the
    // notes.
    EXPECT_FALSE(fs::is_symlink(path));
}

TEST(PrefsMemory, WithoutOpenTheStoreLivesInMemory) {
    // Makes sure that no file is open, so the values below have nowhere to go but memory.
    Prefs::Close();
    Prefs::SetInt("Gems", 3);
    Prefs::SetString("Language", "Russian");
    EXPECT_EQ(Prefs::GetInt("Gems"), 3);
    EXPECT_EQ(Prefs::GetString("Language"), "Russian");
    EXPECT_EQ(Prefs::Path(), "");
    Prefs::DeleteKey("Gems");
    EXPECT_FALSE(Prefs::HasKey("Gems"));
    Prefs::Close();
    // Without a file, Close is the end of the values.
    EXPECT_FALSE(Prefs::HasKey("Language"));
}

TEST(PrefsDefaultPath, FollowsTheDataFolderOfTheUser) {
    struct Case {
        const char* dataHome;
        const char* home;
        std::string expected;
    };
    // An absolute data folder comes first, then the home folder. If HOME is unset or empty, the
    // home folder comes from the user's entry in the password database.
    const Case cases[] = {
        {"/data", "/home/p", "/data/game/prefs.json"},
        {nullptr, "/home/p", "/home/p/.local/share/game/prefs.json"},
        {"relative", "/home/p", "/home/p/.local/share/game/prefs.json"},  // only an absolute folder counts
        {nullptr, nullptr, std::string(::getpwuid(::getuid())->pw_dir) + "/.local/share/game/prefs.json"},
        {nullptr, "", std::string(::getpwuid(::getuid())->pw_dir) + "/.local/share/game/prefs.json"},
    };
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied before the loop, because setenv and unsetenv may invalidate the pointers that getenv
    // returned.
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
        // Starts as true so that the check passes only if DefaultPath itself sets it to false.
        bool homeless = true;
        EXPECT_EQ(Prefs::DefaultPath("game", &homeless), c.expected);
        EXPECT_FALSE(homeless);
    }
    // A null pointer means the variable was not set before, so it is removed again and not left as
    // an empty string.
    put("XDG_DATA_HOME", savedData ? keptData.c_str() : nullptr);
    put("HOME", savedHome ? keptHome.c_str() : nullptr);
}

}  // namespace
