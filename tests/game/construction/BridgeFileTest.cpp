#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/data/LoadError.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "game/construction/BridgeFile.h"
#include "game/construction/KeptBridges.h"

using game::Bridge;
using game::BridgeFile;

namespace {

// A text the reader must refuse, and how its message begins.
struct RefusedText {
    const char* text;
    const char* message;
};

template <size_t N>
void ExpectRefused(const RefusedText (&cases)[N]) {
    for (const auto& c : cases) {
        try {
            BridgeFile::Parse(c.text, "a.json");
            ADD_FAILURE() << c.text << " was read";
        } catch (const engine::LoadError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

// What a player keeps and what the checker reads come back as they were written.
TEST(BridgeFile, WrittenBridgesReadBackTheSame) {
    BridgeFile::Bridges bridges;
    bridges["pass"].bars = {{0, {-6, -2}, {-3, -2}}, {1, {-6, -2}, {-5, -1}}, {2, {-5, -1}, {-1, -1}}};
    bridges["empty"];
    // A kept bridge's last run: its loads, and its first break on the bar it broke off.
    bridges["last"].bars = {{0, {-4, 0}, {-1, 0}, 0.25f, Bridge::Break{{-3.875f, 0.5f}, 1.5f}}, {0, {-1, 0}, {1, 0}, 1.f}};
    const std::string path = (std::filesystem::temp_directory_path() / "trestle-bridges.json").string();
    BridgeFile::Write(path, bridges);
    EXPECT_EQ(BridgeFile::Read(path), bridges);
    // Whole-number ends are written as whole numbers, one bar a line.
    EXPECT_NE(BridgeFile::Text(bridges).find("{\"from\":[-6,-2],\"kind\":0,\"to\":[-3,-2]}"), std::string::npos);
    std::filesystem::remove(path);
}

// A kept bridge may sit behind a link (a data folder moved elsewhere) and have a mode the
// player chose: a write replaces the text whole, in the file the link leads to, with the same
// mode, and leaves no temporary file behind.
TEST(BridgeFile, AWriteReplacesTheFileThroughItsLinkAndKeepsItsMode) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "trestle-bridge-write";
    fs::remove_all(folder);
    fs::create_directories(folder / "elsewhere");
    const fs::path real = folder / "elsewhere" / "level-3.json", link = folder / "level-3.json";
    std::ofstream(real) << "{\"last\": []}";
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(real, link);

    BridgeFile::Bridges bridges;
    bridges["last"].bars = {{0, {-4, 0}, {-1, 0}}};
    BridgeFile::Write(link.string(), bridges);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(BridgeFile::Read(real.string()), bridges);
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) files += !entry.is_symlink() && entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u);
    fs::remove_all(folder);
}

TEST(BridgeFile, ABadFileIsNamedWithTheBridgeBarAndField) {
    const RefusedText cases[] = {
        {"[", "a.json: not JSON"},
        {"[]", "a.json: expected an object of named bridges"},
        {"{\"pass\": 3}", "a.json: bridge \"pass\": expected a list of bars"},
        {"{\"pass\": [{\"kind\": 0, \"from\": [0, 0]}]}", "a.json: bridge \"pass\", bar 0, field to: missing"},
        {"{\"pass\": [{\"kind\": 0, \"from\": [0, 0], \"to\": [1, 0]}, {\"kind\": 0.5, \"from\": [0, 0], \"to\": [1, 0]}]}",
         "a.json: bridge \"pass\", bar 1, field kind: expected a whole number"},
        {"{\"naive\": [{\"kind\": 0, \"from\": [0], \"to\": [1, 0]}]}", "a.json: bridge \"naive\", bar 0, field from: expected [x, y]"},
        {"{\"naive\": [{\"kind\": 0, \"form\": [0, 0], \"to\": [1, 0]}]}", "a.json: bridge \"naive\", bar 0, field form: unknown field"},
        {"{\"last\": [{\"kind\": 0, \"from\": [0, 0], \"to\": [1, 0], \"peak\": 1.5}]}",
         "a.json: bridge \"last\", bar 0, field peak: expected a number from 0 to 1"},
        {"{\"last\": [{\"kind\": 0, \"from\": [0, 0], \"to\": [1, 0], \"firstBreak\": {\"at\": [0, 0]}}]}",
         "a.json: bridge \"last\", bar 0, field firstBreak: expected a time"},
    };
    ExpectRefused(cases);
    EXPECT_THROW(BridgeFile::Read("/nonexistent/level-99.json"), engine::LoadError);
}

// Numbers no bridge can hold are load errors naming the file, never a different number, an
// exception of another kind or a cast out of range.
TEST(BridgeFile, NumbersBeyondABridgeAreRefused) {
    const RefusedText cases[] = {
        {"{\"b\": [{\"kind\": 0, \"from\": [1e400, 0], \"to\": [1, 0]}]}", "a.json: not JSON"},
        {"{\"b\": [{\"kind\": 0, \"from\": [1e30, 0], \"to\": [1, 0]}]}", "a.json: bridge \"b\", bar 0, field from: beyond the reach"},
        {"{\"b\": [{\"kind\": 0, \"from\": [0, 0], \"to\": [1, 3e15]}]}", "a.json: bridge \"b\", bar 0, field to: beyond the reach"},
        {"{\"b\": [{\"kind\": 0, \"from\": [0, -1001], \"to\": [1, 0]}]}", "a.json: bridge \"b\", bar 0, field from: beyond the reach"},
        {"{\"b\": [{\"kind\": 4294967296, \"from\": [0, 0], \"to\": [1, 0]}]}", "a.json: bridge \"b\", bar 0, field kind: out of range"},
        {"{\"b\": [{\"kind\": -2147483649, \"from\": [0, 0], \"to\": [1, 0]}]}", "a.json: bridge \"b\", bar 0, field kind: out of range"},
        {"{\"b\": [{\"kind\": 0, \"from\": [0, 0], \"to\": [1, 0], \"peak\": 1e300}]}", "a.json: bridge \"b\", bar 0, field peak: expected"},
        {"{\"b\": [{\"kind\": 0, \"from\": [0, 0], \"to\": [1, 0], \"firstBreak\": {\"at\": [0, 0], \"time\": 1e300}}]}",
         "a.json: bridge \"b\", bar 0, field firstBreak: expected"},
    };
    ExpectRefused(cases);
    const auto far = BridgeFile::Parse("{\"b\": [{\"kind\": 1, \"from\": [-1000, 0.5], \"to\": [1000, 0]}]}", "a.json");
    EXPECT_EQ(far.at("b").bars[0], (Bridge::Member{1, {-1000, 0.5f}, {1000, 0}}));
}

// Only a plain file of at most a megabyte is read: a pipe would wait for ever and a device
// that reads zeros would fill the memory.
TEST(BridgeFile, OnlyPlainFilesOfABridgesSizeAreRead) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("trestle-bridge-kinds-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zeros.json");
    std::ofstream(folder / "large.json") << "{\"b\": []}" << std::string((1 << 20) - 8, ' ');
    std::ofstream(folder / "limit.json") << "{\"b\": []}" << std::string((1 << 20) - 9, ' ');
    for (const char* name : {"pipe.json", "zeros.json", "large.json"}) {
        const std::string path = (folder / name).string();
        try {
            BridgeFile::Read(path);
            ADD_FAILURE() << name << " was read";
        } catch (const engine::LoadError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(path + ": cannot be read: ", 0), 0u) << e.what();
        }
    }
    EXPECT_EQ(BridgeFile::Read((folder / "limit.json").string()).size(), 1u);
    fs::remove_all(folder);
}

// A kept bridge that cannot be read is set aside as the link it is: what the link leads to
// stays where and as it was.
TEST(KeptBridgesFile, AnUnreadableLinkIsSetAsideItself) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("trestle-kept-link-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "bridges");
    engine::Log::SetEcho(false);
    engine::Prefs::Open((folder / "prefs.json").string());
    std::ofstream(folder / "notes.txt") << "my notes";
    fs::create_symlink(folder / "notes.txt", folder / "bridges" / "level-3.json");
    EXPECT_FALSE(game::KeptBridges::Read(3));
    EXPECT_TRUE(fs::is_symlink(folder / "bridges" / "level-3.json.unreadable"));
    std::ifstream notes(folder / "notes.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(notes), {}), "my notes");
    engine::Prefs::Close();
    engine::Log::SetEcho(true);
    fs::remove_all(folder);
}

}  // namespace
