#include "engine/platform/Prefs.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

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
    bool readOnly = false;
    json unknown = json::object();  // top-level members of other programs or versions
};

std::map<std::string, Prefs::Entry>& Prefs::Store() {
    static std::map<std::string, Entry> store;
    return store;
}

std::unique_ptr<Prefs::OpenFile>& Prefs::File() {
    static std::unique_ptr<OpenFile> file;
    return file;
}

void Prefs::Open(const std::string& path) {
    Close();
    fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) Log::Line("Prefs: cannot create the folder of " + path + " (" + ec.message() + ")");
    auto& open = File() = std::make_unique<OpenFile>(path);
    const DurableFile& file = open->file;
    open->readOnly = !open->file.Lock();
    if (open->readOnly)
        Log::Line("Prefs: another copy of the program is using " + path +
                  "; this copy will not save anything until it is the only one");
    else
        file.RemoveLeftovers();
    if (!file.Exists()) return;
    auto text = file.Read();
    if (text && Load(*text)) return;
    Store().clear();
    open->unknown = json::object();
    std::string aside;
    if (open->readOnly)
        Log::Line("Prefs: cannot read " + path + "; starting empty");
    else if (file.KeepAside(aside))
        Log::Line("Prefs: cannot read " + path + "; kept it as " + aside + " and started empty");
    else
        Log::Line("Prefs: cannot read " + path + " nor move it aside (" + aside + "); starting empty");
}

void Prefs::Close() {
    File().reset();
    Store().clear();
}

const std::string& Prefs::Path() {
    static const std::string none;
    return File() ? File()->path : none;
}

bool Prefs::ReadOnly() { return File() && File()->readOnly; }

std::string Prefs::DefaultPath(const std::string& appName) {
#ifdef __EMSCRIPTEN__
    // The page fills /saves from the browser's storage before the program starts.
    return "/saves/" + appName + "/prefs.json";
#else
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path base = ".";
    if (data && data[0] == '/')
        base = data;
    else if (home && home[0])
        base = fs::path(home) / ".local" / "share";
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
    if (!File() || File()->readOnly) return;
    const std::string why = File()->file.Replace(Serialize());
    if (!why.empty()) Log::Line("Prefs: " + why);
}

}  // namespace engine
