#include "engine/media/PicturesFolder.h"

#include <fcntl.h>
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

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The value of `XDG_PICTURES_DIR="..."` in user-dirs.dirs: an absolute path or one under
// "$HOME/"; anything else is not a place the file may name.
std::string FromUserDirs(const std::string& home) {
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty() || config[0] != '/') config = home + "/.config";
    std::ifstream in(config + "/user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    std::string line, found;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value == "$HOME") found = home;
        else if (value.rfind("$HOME/", 0) == 0) found = home + value.substr(5);
        else if (!value.empty() && value[0] == '/') found = value;
    }
    return found;
}

std::string Stamp(const DateTime& t) {
    char text[32];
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
    if (text.empty() || text.size() > 64) return false;
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}

PicturesFolder::NewFile PicturesFolder::Create(const std::string& folder, const std::string& stem,
                                               const std::string& extension, const DateTime& when) {
    if (folder.empty()) return {-1, "no pictures folder (HOME is not set)"};
    if (!IsPlainName(stem) || !IsPlainName(extension)) return {-1, "not a plain file name: " + stem + "." + extension};
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return {-1, "cannot make " + folder + ": " + ec.message()};
    const std::string base = folder + "/" + stem + "-" + Stamp(when);
    for (int n = 1; n <= 1000; ++n) {
        std::string path = base + (n > 1 ? "-" + std::to_string(n) : "") + "." + extension;
        // Never over a file that is there, nor through a link someone left in its place.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0) return {fd, path};
        if (errno != EEXIST) return {-1, "cannot write " + path + ": " + std::strerror(errno)};
    }
    return {-1, "too many files named " + base + " in " + folder};
}

}  // namespace engine
