/*
 * Stores one bridge per level as a JSON file and reads it back. Read and Write both take their
 * path from PathOf, and an empty path makes both do nothing. What BridgeFile throws is caught here
 * and logged, so the caller of Read sees a bridge or nothing.
 */
#include "game/construction/KeptBridges.h"

#include <exception>
#include <filesystem>

#include "engine/platform/DurableFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "game/construction/BridgeFile.h"

namespace game {

namespace fs = std::filesystem;
using engine::Log;
using engine::Prefs;

namespace {

const char* const kName = "last";  // the one bridge of a kept file

}  // namespace

// A negative level has no file either. With preferences in saves/, level 3 gives
// saves/bridges/level-3.json.
std::string KeptBridges::PathOf(int level) {
    if (Prefs::Path().empty() || level < 0) return "";
    const fs::path folder = fs::path(Prefs::Path()).parent_path() / "bridges";
    return (folder / ("level-" + std::to_string(level) + ".json")).string();
}

std::optional<Bridge> KeptBridges::Read(int level) {
    const std::string path = PathOf(level);
    if (path.empty()) return std::nullopt;
    engine::DurableFile file(path);
    if (!Prefs::ReadOnly()) file.RemoveLeftovers();
    if (!file.Exists()) return std::nullopt;
    std::string why;
    try {
        const BridgeFile::Bridges bridges = BridgeFile::Read(file.path());
        // A file that parses but lacks this entry falls through to the same treatment as one that
        // throws.
        if (const auto it = bridges.find(kName); it != bridges.end()) return it->second;
        why = path + ": no bridge \"" + kName + "\"";
    } catch (const std::exception& e) {
        why = e.what();
    }
    std::string aside, after = ", the level opens empty";
    // The condition runs first and fills aside with the new name or, on failure, the reason.
    if (!Prefs::ReadOnly())
        after = file.KeepAside(aside) ? "; kept it as " + aside + after : "; cannot move it aside (" + aside + ")" + after;
    Log::Line("Bridges: cannot read " + why + after);
    return std::nullopt;
}

void KeptBridges::Write(int level, const Bridge& bridge) {
    const std::string path = PathOf(level);
    if (path.empty() || Prefs::ReadOnly()) return;
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    try {
        BridgeFile::Write(path, {{kName, bridge}});
    } catch (const std::exception& e) {
        Log::Line(std::string("Bridges: ") + e.what());
    }
}

}  // namespace game
