/*
 * Writes files in the folder of the preferences file and checks their presence or content. Write
 * and Check both resolve the name through PathOf, which also flushes the preferences before giving
 * a path. Check reads through ReadAll and returns what it found if the expectation fails; wrong
 * usage and failed writes throw ScriptError.
 */
#include "engine/script/DataFileScript.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Prefs.h"
#include "engine/script/ScriptError.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

const char* const kWriteUsage = "data-file NAME \"TEXT\"";
const char* const kCheckUsage = "expect-data-file NAME exists|absent | expect-data-file NAME contains \"TEXT\"";

std::optional<std::string> ReadAll(const std::string& path) {
    std::error_code ec;
    // With an error code this answers false instead of throwing. A folder or a missing file thus
    // gives nullopt, an empty file an empty string.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string DataFileScript::PathOf(const ScriptToken& name) {
    const fs::path relative(name.text);
    if (name.text.empty() || relative.is_absolute())
        throw ScriptError("a data file is named relative to the preferences folder, not " + name.text);
    // Parts are compared whole: a/../b is refused although it would end up inside, while a..b
    // passes.
    for (const auto& part : relative)
        if (part == "..") throw ScriptError("a data file stays inside the preferences folder: " + name.text);
    if (Prefs::Path().empty()) throw ScriptError("the preferences live in memory; there is no data folder");
    Prefs::Flush();  // the folder is looked at as the game has left it
    return (fs::path(Prefs::Path()).parent_path() / relative).string();
}

void DataFileScript::Write(const std::vector<ScriptToken>& a) {
    if (a.size() != 2 || !a[1].quoted) throw ScriptError(std::string("usage: ") + kWriteUsage);
    const fs::path path = PathOf(a[0]);
    std::error_code ec;
    // A failure here shows up below, when the file cannot be written.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << a[1].text;
    // Flushed by hand, because the destructor would swallow a write error.
    if (!out.flush()) throw ScriptError("cannot write " + path.string());
}

std::optional<std::string> DataFileScript::Check(const std::vector<ScriptToken>& a) {
    const bool contains = a.size() == 3 && a[1].text == "contains" && a[2].quoted;
    const bool presence = a.size() == 2 && (a[1].text == "exists" || a[1].text == "absent");
    if (!contains && !presence) throw ScriptError(std::string("usage: ") + kCheckUsage);
    const auto text = ReadAll(PathOf(a[0]));
    if (presence) {
        // With absent and no file, both sides are false and the expectation holds.
        if (text.has_value() == (a[1].text == "exists")) return std::nullopt;
        return text ? "exists" : "absent";
    }
    if (!text) return "absent";
    if (text->find(a[2].text) != std::string::npos) return std::nullopt;
    return "\"" + *text + "\"";
}

}  // namespace engine
