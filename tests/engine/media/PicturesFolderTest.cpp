/*
 * Checks how the pictures folder is looked up from environment variables and the user-dirs.dirs
 * file, and how files in it go from a hidden unfinished name to a final dated one. Each test works
 * under a temporary root that holds a made-up home folder, and points the process environment at
 * it through scoped overrides. The file tests follow one path: create, write through the
 * descriptor, close, then name.
 */
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/media/PicturesFolder.h"
#include "engine/platform/DateTime.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for one test, and puts the old value back.
class EnvVar {
public:
    // The old value is copied into a string because the pointer from getenv may no longer hold
    // after setenv. An empty `before` means the variable was unset, which the destructor restores
    // as unset and not as an empty value.
    EnvVar(const char* name, std::optional<std::string> value) : name(name) {
        if (const char* old = std::getenv(name)) before = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~EnvVar() {
        if (before) ::setenv(name, before->c_str(), 1);
        else ::unsetenv(name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass
    // literals.
    const char* name;
    std::optional<std::string> before;
};

class PicturesFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders.
        root = fs::path(::testing::TempDir()) / ("trestle-pictures-" + std::to_string(::getpid()));
        fs::remove_all(root);
        // Only .config is made under home. The folders that the lookup is expected to return do
        // not exist, so Find has to name them regardless.
        fs::create_directories(root / "home" / ".config");
    }
    void TearDown() override { fs::remove_all(root); }
    std::string Home() const { return (root / "home").string(); }
    fs::path root;
    // A fixed moment makes the names predictable: these fields become 20250304-050607.
    DateTime when{2025, 3, 4, 5, 6, 7};
};

}  // namespace

TEST_F(PicturesFolderTest, FoundAsXdgUserDirFindsIt) {
    struct Case {
        const char* what;
        std::optional<std::string> env;
        std::optional<std::string> userDirs;  // contents of user-dirs.dirs
        std::string want;                     // $H stands for the home folder
    };
    const Case cases[] = {
        {"the variable first", "/srv/shots", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/srv/shots"},
        {"a relative variable is no place", "shots", std::nullopt, "$H/Pictures"},
        {"the file under home", std::nullopt, "# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "$H/Bilder"},
        {"the file, absolute", std::nullopt, "XDG_PICTURES_DIR=\"/data/pics\"", "/data/pics"},
        {"the file, home itself", std::nullopt, "XDG_PICTURES_DIR=\"$HOME\"", "$H"},
        {"the file, relative: ignored", std::nullopt, "XDG_PICTURES_DIR=\"Bilder\"", "$H/Pictures"},
        {"another folder's line", std::nullopt, "XDG_MUSIC_DIR=\"$HOME/Music\"", "$H/Pictures"},
        {"no file", std::nullopt, std::nullopt, "$H/Pictures"},
    };
    for (const Case& c : cases) {
        // Without this the file of the case before would still be there, and "no file" would read
        // it.
        fs::remove(root / "home" / ".config" / "user-dirs.dirs");
        if (c.userDirs) std::ofstream(root / "home" / ".config" / "user-dirs.dirs") << *c.userDirs;
        // These live for one pass of the loop, so each case starts from the original environment.
        // XDG_CONFIG_HOME is cleared because a value set on the machine would lead the lookup away
        // from the .config folder under the test's home.
        EnvVar home("HOME", Home()), config("XDG_CONFIG_HOME", std::nullopt), pictures("XDG_PICTURES_DIR", c.env);
        std::string want = c.want;
        // Only a leading $H is replaced: "$H/Bilder" becomes the home path plus "/Bilder", "$H"
        // alone becomes the home path, and "/srv/shots" stays as it is.
        if (want.rfind("$H", 0) == 0) want = Home() + want.substr(2);
        EXPECT_EQ(PicturesFolder::Find(), want) << c.what;
    }
    EnvVar home("HOME", std::nullopt), pictures("XDG_PICTURES_DIR", std::nullopt);
    EXPECT_EQ(PicturesFolder::Find(), "") << "no home folder";
}

// A file is written under a hidden name of its own and only named as a picture once it is
// whole; a second file of the same second gets its own name, and a name already taken (here
// by a link) is never written through. What a program left unfinished goes at the next start.
TEST_F(PicturesFolderTest, FilesAreNamedOnlyOnceWholeAndNeverOverAnother) {
    const std::string folder = (root / "made" / "Pictures").string();
    fs::create_directories(folder);
    // The link's target is never made, so a check that follows links would call this name free.
    // Writing through it would create "elsewhere", which is looked for below.
    fs::create_symlink(root / "elsewhere", fs::path(folder) / "replay-20250304-050607.gif");
    std::vector<std::string> paths;
    for (int i = 0; i < 2; ++i) {
        PicturesFolder::NewFile f = PicturesFolder::Create(folder, "replay");
        ASSERT_GE(f.fd, 0) << f.path;
        EXPECT_EQ(fs::path(f.path).filename().string().rfind(".replay-unfinished-", 0), 0u) << f.path;
        ASSERT_EQ(::write(f.fd, "GIF89a", 6), 6);
        ::close(f.fd);
        std::string error;
        paths.push_back(PicturesFolder::Name(f.path, "replay", "gif", when, error));
        EXPECT_EQ(error, "");
        EXPECT_FALSE(fs::exists(f.path));
    }
    // The link holds the plain name, so the first file takes -2, and the second, finding that
    // taken too, takes -3.
    EXPECT_EQ(paths[0], folder + "/replay-20250304-050607-2.gif");
    EXPECT_EQ(paths[1], folder + "/replay-20250304-050607-3.gif");
    EXPECT_FALSE(fs::exists(root / "elsewhere"));

    // Two unfinished files with different stems: the removal must take only the one whose stem it
    // is given, and leave finished pictures alone.
    PicturesFolder::NewFile left = PicturesFolder::Create(folder, "replay");
    PicturesFolder::NewFile other = PicturesFolder::Create(folder, "other");
    ::close(left.fd);
    ::close(other.fd);
    PicturesFolder::RemoveUnfinished(folder, "replay");
    EXPECT_FALSE(fs::exists(left.path));
    EXPECT_TRUE(fs::exists(other.path));
    EXPECT_TRUE(fs::exists(paths[0]));

    // The folder "new" does not exist yet, so Create has to make it.
    PicturesFolder::NewFile fresh = PicturesFolder::Create((root / "new").string(), "replay");
    ASSERT_GE(fresh.fd, 0) << fresh.path;
    ::close(fresh.fd);
    EXPECT_TRUE(fs::is_regular_file(fresh.path));
}

TEST_F(PicturesFolderTest, RefusedPlacesAndNames) {
    std::ofstream(root / "afile") << "x";
    // A folder cannot be made below a regular file, hence NoFolder for "afile/sub". Stems with a
    // slash, an empty stem and one of 65 characters are refused as Other even though the folder
    // itself is usable.
    const struct {
        std::string folder, stem;
        FileTrouble why;
    } cases[] = {
        {"", "replay", FileTrouble::NoFolder},
        {(root / "afile" / "sub").string(), "replay", FileTrouble::NoFolder},
        {root.string(), "../escape", FileTrouble::Other},
        {root.string(), "a/b", FileTrouble::Other},
        {root.string(), "", FileTrouble::Other},
        {root.string(), std::string(65, 'a'), FileTrouble::Other},
    };
    for (const auto& c : cases) {
        PicturesFolder::NewFile f = PicturesFolder::Create(c.folder, c.stem);
        EXPECT_EQ(f.fd, -1) << c.folder << " " << c.stem;
        // A refused Create still leaves text in path, which the assertions in the test above print
        // when the descriptor is bad.
        EXPECT_FALSE(f.path.empty());
        EXPECT_EQ(f.why, c.why) << c.folder << " " << c.stem;
    }
    std::string error;
    // The extension is checked as well: a slash in it gives an empty result and a filled error.
    EXPECT_EQ(PicturesFolder::Name((root / "afile").string(), "replay", "g/f", when, error), "");
    EXPECT_FALSE(error.empty());
}
