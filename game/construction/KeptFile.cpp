/*
 * Reads and writes one named text file, leaving its format to the caller's parse function. Trouble
 * comes back as text, with "" meaning there is nothing to report. Read and Write ask Path first
 * and treat an empty path as nothing to do.
 */
#include "game/construction/KeptFile.h"

#include <filesystem>
#include <stdexcept>

#include "engine/platform/DurableFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "game/construction/KeptBridges.h"

namespace game {

namespace fs = std::filesystem;
using engine::Prefs;

KeptFile::KeptFile(std::string name, std::string what) : name(std::move(name)), what(std::move(what)) {}

// Only the parent folder of the bridge path is used, so any level from 0 up would serve.
std::string KeptFile::Path() const {
    const std::string bridge = KeptBridges::PathOf(0);
    return bridge.empty() ? "" : (fs::path(bridge).parent_path() / name).string();
}

std::string KeptFile::Read(const std::function<void(const std::string&)>& parse, const std::string& afresh,
                           size_t largest) const {
    const std::string path = Path();
    if (path.empty()) return "";
    engine::DurableFile file(path);
    if (!Prefs::ReadOnly()) file.RemoveLeftovers();
    if (!file.Exists()) return "";
    std::string why = "cannot be read";
    if (const auto text = file.Read(&why, largest)) {
        // Only exceptions derived from std::exception count as a refusal; any other type passes
        // through and the file stays where it is.
        try {
            parse(*text);
            return "";
        } catch (const std::exception& e) {
            why = e.what();
        }
    }
    std::string aside, after = afresh;
    // A copy that may not write leaves the file in place and only reports the trouble.
    if (!Prefs::ReadOnly())
        after = file.KeepAside(aside) ? "; kept it as " + aside + after : "; cannot move it aside (" + aside + ")" + after;
    const std::string trouble = path + ": " + why + after;
    engine::Log::Line(what + ": " + trouble);
    return trouble;
}

std::string KeptFile::Write(const std::string& text) const {
    const std::string path = Path();
    if (path.empty()) return "";
    if (Prefs::ReadOnly()) return "another copy of the game holds the saves";
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string why = engine::DurableFile(path).Replace(text);
    if (!why.empty()) engine::Log::Line(what + ": " + path + " cannot be written: " + why);
    return why;
}

// Rethrown from inside a parse function, the message ends up in the text Read returns, as "<path>:
// not JSON: ...".
nlohmann::json KeptFile::ParseJson(const std::string& text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(std::string("not JSON: ") + e.what());
    }
}

}  // namespace game
