#include "engine/platform/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
}

std::optional<int> AsInt(const json& value) {
    if (value.is_number_unsigned()) {
        auto n = value.get<unsigned long long>();
        return n <= (unsigned long long)INT_MAX ? std::optional<int>(int(n)) : std::nullopt;
    }
    if (!value.is_number_integer()) return std::nullopt;
    auto n = value.get<long long>();
    return n >= INT_MIN && n <= INT_MAX ? std::optional<int>(int(n)) : std::nullopt;
}

// A section that is absent reads as empty; one that is there must be an object.
const json& Section(const json& doc, const char* name) {
    static const json empty = json::object();
    auto it = doc.find(name);
    return it == doc.end() ? empty : *it;
}

// Never overwrites an earlier file kept aside: the player may want both back.
std::string AsideName(const std::string& path) {
    std::error_code ec;
    std::string name = path + ".unreadable";
    for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n) name = path + ".unreadable-" + std::to_string(n);
    return name;
}

void KeepAside(const std::string& path) {
    std::string aside = AsideName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec)
        Log::Line("Prefs: cannot read " + path + " nor move it aside (" + ec.message() + "); starting empty");
    else
        Log::Line("Prefs: cannot read " + path + "; kept it as " + aside + " and started empty");
}

bool WriteSynced(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 && fsync(fileno(f)) == 0;
    return std::fclose(f) == 0 && ok;
}

// A rename is durable only once the folder that holds the name reaches the disk.
void SyncFolder(const fs::path& file) {
    fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

std::map<std::string, Prefs::Entry>& Prefs::Store() {
    static std::map<std::string, Entry> store;
    return store;
}

std::string& Prefs::OpenPath() {
    static std::string path;
    return path;
}

void Prefs::Open(const std::string& path) {
    Close();
    OpenPath() = path;
    fs::path file(path);
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) Log::Line("Prefs: cannot create the folder of " + path + " (" + ec.message() + ")");
    // A temporary file is what a write left when it never reached its rename.
    fs::remove(path + ".tmp", ec);
    if (!fs::exists(fs::symlink_status(file, ec))) return;
    auto text = ReadWholeFile(path);
    if (text && Load(*text)) return;
    Store().clear();
    KeepAside(path);
}

void Prefs::Close() {
    OpenPath().clear();
    Store().clear();
}

const std::string& Prefs::Path() { return OpenPath(); }

std::string Prefs::DefaultPath(const std::string& appName) {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path base = ".";
    if (data && data[0] == '/')
        base = data;
    else if (home && home[0])
        base = fs::path(home) / ".local" / "share";
    return (base / appName / "prefs.json").string();
}

int Prefs::GetInt(const std::string& key, int fallback) {
    auto it = Store().find(key);
    const int* n = it == Store().end() ? nullptr : std::get_if<int>(&it->second);
    return n ? *n : fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    auto it = Store().find(key);
    const std::string* s = it == Store().end() ? nullptr : std::get_if<std::string>(&it->second);
    return s ? *s : fallback;
}

bool Prefs::HasKey(const std::string& key) { return Store().contains(key); }

void Prefs::SetInt(const std::string& key, int value) { Put(key, value); }

void Prefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }

void Prefs::Put(const std::string& key, Entry value) {
    Store().insert_or_assign(key, std::move(value));
    Write();
}

void Prefs::DeleteKey(const std::string& key) {
    if (Store().erase(key)) Write();
}

void Prefs::DeleteAll() {
    Store().clear();
    Write();
}

void Prefs::Save() { Write(); }

bool Prefs::Load(const std::string& text) {
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) return false;
    const json& ints = Section(doc, "ints");
    const json& strings = Section(doc, "strings");
    if (!ints.is_object() || !strings.is_object()) return false;
    auto& store = Store();
    for (auto& [key, value] : ints.items()) {
        auto n = AsInt(value);
        if (!n) return false;
        store.emplace(key, *n);
    }
    for (auto& [key, value] : strings.items())
        if (!value.is_string() || !store.emplace(key, value.get<std::string>()).second) return false;
    return true;
}

std::string Prefs::Serialize() {
    json doc = {{"ints", json::object()}, {"strings", json::object()}};
    for (auto& [key, entry] : Store()) {
        if (auto* n = std::get_if<int>(&entry))
            doc["ints"][key] = *n;
        else
            doc["strings"][key] = std::get<std::string>(entry);
    }
    // Bytes that are not UTF-8 cannot go into JSON; they are replaced rather than lose the file.
    return doc.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

void Prefs::Write() {
    const std::string& path = OpenPath();
    if (path.empty()) return;
    const std::string temporary = path + ".tmp";
    if (!WriteSynced(temporary, Serialize())) {
        Log::Line("Prefs: cannot write " + temporary + " (" + std::strerror(errno) + ")");
        return;
    }
    if (simulateCrashBeforeRename) {
        simulateCrashBeforeRename = false;
        return;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Line("Prefs: cannot replace " + path + " (" + std::strerror(errno) + ")");
        return;
    }
    SyncFolder(path);
}

}  // namespace engine
