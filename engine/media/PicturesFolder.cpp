/*
 * Finds the folder for pictures and carries a file there from a temporary name to its final one.
 * Create opens the file and returns its path; once it is written, Name takes that path and renames
 * it within the same folder, because neither a rename nor a hard link can cross file systems.
 * Create and RemoveUnfinished share one prefix, built by Unfinished, so a leftover is recognised
 * by its name alone.
 */
#include "engine/media/PicturesFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/platform/DateTime.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one look the same to the callers, which treat both as missing.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The value of `XDG_PICTURES_DIR="..."` in user-dirs.dirs: an absolute path or one under
// "$HOME/"; anything else is not a place the file may name.
std::string FromUserDirs(const std::string& home) {
    std::string config = Env("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, just as an empty one is.
    if (config.empty() || config[0] != '/') config = home + "/.config";
    std::ifstream in(config + "/user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    std::string line, found;
    while (std::getline(in, line)) {
        // The size check keeps the quote that ends the key from also passing as the closing one;
        // without it the length below would wrap around.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // Dropping the five characters of "$HOME" keeps the slash: with home /home/me,
        // "$HOME/Shots" becomes /home/me/Shots. A later usable line wins over an earlier one.
        if (value == "$HOME") found = home;
        else if (value.rfind("$HOME/", 0) == 0) found = home + value.substr(5);
        else if (!value.empty() && value[0] == '/') found = value;
    }
    return found;
}

std::string Unfinished(const std::string& folder, const std::string& stem) { return folder + "/." + stem + "-unfinished-"; }

// A rename that never replaces a file; where the file system cannot, a hard link is as
// exclusive. 0, or the errno value.
int NameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // EINVAL is the answer of a file system that does not know the flag. Other errors go back as
    // they are, and Name relies on seeing EEXIST.
    if (errno != EINVAL) return errno;
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

std::string Stamp(const DateTime& t) {
    char text[32];
    // Zero padding makes names sort by time: hour 7, minute 8, second 9 give 070809.
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

}  // namespace

std::string PicturesFolder::Find() {
    const std::string own = Env("XDG_PICTURES_DIR");
    if (!own.empty() && own[0] == '/') return own;
    const std::string home = Env("HOME");
    if (home.empty() || home[0] != '/') return "";
    const std::string listed = FromUserDirs(home);
    return listed.empty() ? home + "/Pictures" : listed;
}

bool PicturesFolder::IsPlainName(const std::string& text) {
    // With no dot or slash allowed, a stem cannot lead out of the folder.
    if (text.empty() || text.size() > 64) return false;
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}

PicturesFolder::NewFile PicturesFolder::Create(const std::string& folder, const std::string& stem) {
    if (folder.empty()) return {-1, "no pictures folder (HOME is not set)", FileTrouble::NoFolder};
    if (!IsPlainName(stem)) return {-1, "not a plain file name: " + stem};
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return {-1, "cannot make " + folder + ": " + ec.message(), FileTroubleOf(ec.value())};
    std::string path = Unfinished(folder, stem) + "XXXXXX";
    // mkostemp writes the letters it chose over the X's, so path holds the real name afterwards.
    // O_CLOEXEC keeps the descriptor from programs started later.
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) return {-1, "cannot write in " + folder + ": " + std::strerror(errno), FileTroubleOf(errno)};
    ::fchmod(fd, 0644);  // a picture to share, not a secret
    return {fd, path};
}

std::string PicturesFolder::Name(const std::string& temporary, const std::string& stem, const std::string& extension,
                                 const DateTime& when, std::string& error) {
    if (!IsPlainName(stem) || !IsPlainName(extension)) {
        error = "not a plain file name: " + stem + "." + extension;
        return "";
    }
    const std::string base = fs::path(temporary).parent_path().string() + "/" + stem + "-" + Stamp(when);
    // The first try has no number and the second ends in -2. Only a taken name moves on to the
    // next number; another error would just repeat, so it ends the search.
    for (int n = 1; n <= 1000; ++n) {
        const std::string path = base + (n > 1 ? "-" + std::to_string(n) : "") + "." + extension;
        const int failed = NameWithoutReplacing(temporary, path);
        if (failed == 0) return path;
        if (failed != EEXIST) {
            error = "cannot name " + path + ": " + std::strerror(failed);
            return "";
        }
    }
    error = "too many files named " + base;
    return "";
}

void PicturesFolder::RemoveUnfinished(const std::string& folder, const std::string& stem) {
    if (folder.empty() || !IsPlainName(stem)) return;
    // The prefix also matches a file still being written under this stem, so call this before
    // Create.
    const std::string prefix = fs::path(Unfinished(folder, stem)).filename().string();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove(entry.path(), ec);
}

}  // namespace engine
