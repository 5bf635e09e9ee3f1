#include "engine/platform/Prefs.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/math/NumberRange.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::optional<int> AsInt(const json& value) {
    if (!value.is_number_integer() || !JsonFitsIn<int>(value)) return std::nullopt;
    return value.get<int>();
}

// A section that is absent reads as empty; one that is there must be an object.
const json& Section(const json& doc, const char* name) {
    static const json empty = json::object();
    auto it = doc.find(name);
    return it == doc.end() ? empty : *it;
}

bool IsSection(const std::string& key) { return key == "ints" || key == "strings"; }

}  // namespace

struct Prefs::OpenFile {
    explicit OpenFile(const std::string& path) : path(path), file(path) {}
    std::string path;  // as given
    DurableFile file;
    json unknown = json::object();  // top-level members of other programs or versions
    std::optional<Notice> trouble;  // why the last write did not reach the disk
};

namespace {

bool held = false;   // writes wait for Flush
bool dirty = false;  // a change waits for Flush
std::vector<Prefs::Notice> notices;

std::string FolderOf(const std::string& path) {
    std::error_code ec;
    const fs::path folder = fs::absolute(fs::path(path), ec).parent_path();
    return ec ? fs::path(path).parent_path().string() : folder.lexically_normal().string();
}

// A lock held elsewhere, or one that is there and cannot be opened, may be another copy's.
bool OtherCopy(int lockError) { return lockError == EWOULDBLOCK || lockError == EEXIST; }

Prefs::Notice LockNotice(int error, const std::string& path) {
    using Kind = Prefs::Notice::Kind;
    if (OtherCopy(error)) return {Kind::OtherCopy, FileTrouble::Other, FolderOf(path)};
    return {Kind::NotSaved, FileTroubleOf(error), FolderOf(path)};
}

std::string LockLine(int error, const std::string& path) {
    if (OtherCopy(error))
        return "Prefs: another copy of the program is using " + path +
               "; this copy will not save anything until it is the only one";
    return "Prefs: cannot lock " + path + " (" + std::strerror(error) + "); nothing is saved until it can be";
}

}  // namespace

std::map<std::string, Prefs::Entry>& Prefs::Store() {
    static std::map<std::string, Entry> store;
    return store;
}

std::unique_ptr<Prefs::OpenFile>& Prefs::File() {
    static std::unique_ptr<OpenFile> file;
    return file;
}

void Prefs::Open(const std::string& path, bool homeless) {
    Close();
    if (homeless) {
        const std::string folder = FolderOf(path);
        Log::Line("Prefs: neither HOME nor XDG_DATA_HOME is set and the user has no home folder; progress is kept in " +
                  folder);
        notices.push_back({Notice::Kind::KeptHere, FileTrouble::Other, folder});
    }
    fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) Log::Line("Prefs: cannot create the folder of " + path + " (" + ec.message() + ")");
    auto& open = File() = std::make_unique<OpenFile>(path);
    DurableFile& file = open->file;
    if (const int error = file.Lock())
        Trouble(LockNotice(error, path), LockLine(error, path));
    else
        file.RemoveLeftovers();
    if (!file.Exists()) return;
    auto text = file.Read();
    if (text && Load(*text)) return;
    Store().clear();
    open->unknown = json::object();
    std::string aside;
    if (!file.locked())
        Log::Line("Prefs: cannot read " + path + "; starting empty");
    else if (file.KeepAside(aside))
        Log::Line("Prefs: cannot read " + path + "; kept it as " + aside + " and started empty");
    else
        Log::Line("Prefs: cannot read " + path + " nor move it aside (" + aside + "); starting empty");
}

void Prefs::Close() {
    Flush();
    File().reset();
    Store().clear();
    notices.clear();
}

const std::string& Prefs::Path() {
    static const std::string none;
    return File() ? File()->path : none;
}

bool Prefs::ReadOnly() { return File() && !TakeLock(); }

std::string Prefs::DefaultPath(const std::string& appName, bool* homeless) {
#ifdef __EMSCRIPTEN__
    // The page fills /saves from the browser's storage before the program starts.
    (void)homeless;
    return "/saves/" + appName + "/prefs.json";
#else
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const passwd* user = home && home[0] ? nullptr : ::getpwuid(::getuid());
    fs::path base = ".";
    if (data && data[0] == '/')
        base = data;
    else if (home && home[0])
        base = fs::path(home) / ".local" / "share";
    else if (user && user->pw_dir && user->pw_dir[0] == '/')
        base = fs::path(user->pw_dir) / ".local" / "share";
    if (homeless) *homeless = base == ".";
    return (base / appName / "prefs.json").string();
#endif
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
    // A value set to what it was changes nothing, unless the disk is behind the store.
    auto it = Store().find(key);
    if (it != Store().end() && it->second == value && !(File() && File()->trouble)) return;
    Store().insert_or_assign(key, std::move(value));
    Changed();
}

void Prefs::DeleteKey(const std::string& key) {
    if (Store().erase(key)) Changed();
}

void Prefs::DeleteAll() {
    Store().clear();
    Changed();
}

void Prefs::Save() {
    dirty = false;
    Write();
}

void Prefs::HoldWrites(bool on) {
    held = on;
    if (!on) Flush();
}

void Prefs::Flush() {
    if (!dirty) return;
    dirty = false;
    Write();
}

std::vector<Prefs::Notice> Prefs::TakeNotices() { return std::exchange(notices, {}); }

void Prefs::Changed() {
    if (held)
        dirty = true;
    else
        Write();
}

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
    if (File())
        for (auto& [key, value] : doc.items())
            if (!IsSection(key)) File()->unknown[key] = value;
    return true;
}

std::string Prefs::Serialize() {
    json doc = File()->unknown;
    doc["ints"] = json::object();
    doc["strings"] = json::object();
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
    if (!File() || !TakeLock()) return;
    int error = 0;
    const std::string why = File()->file.Replace(Serialize(), &error);
    if (why.empty())
        Trouble(std::nullopt, "Prefs: " + File()->path + " is written again");
    else
        Trouble(Notice{Notice::Kind::NotSaved, FileTroubleOf(error), FolderOf(File()->path)}, "Prefs: " + why);
}

// A copy that could not write tries the lock again at every write; once it has it, its own
// values are written as they stand, merging nothing from the file.
bool Prefs::TakeLock() {
    OpenFile& open = *File();
    if (open.file.locked()) return true;
    std::error_code ec;  // a folder that could not be made may be made now
    if (const fs::path folder = fs::path(open.path).parent_path(); !folder.empty()) fs::create_directories(folder, ec);
    if (const int error = open.file.Lock()) {
        Trouble(LockNotice(error, open.path), LockLine(error, open.path));
        return false;
    }
    Log::Line("Prefs: " + open.path + " is free now; this copy saves there");
    open.file.RemoveLeftovers();
    return true;
}

// Told once per cause: a write that fails as the one before it did says nothing new.
void Prefs::Trouble(std::optional<Notice> notice, const std::string& line) {
    OpenFile& open = *File();
    if (open.trouble == notice) return;
    open.trouble = notice;
    Log::Line(line);
    if (notice) notices.push_back(*notice);
}

}  // namespace engine
