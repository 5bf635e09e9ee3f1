/*
 * Turns relative asset names into paths under one root shared by the whole program.
 */
#include "engine/platform/AssetPaths.h"

#include <filesystem>

namespace engine {

namespace {
namespace fs = std::filesystem;

// The source tree's folder while it is there; else the installed copy beside the program.
std::string DefaultRoot() {
    std::error_code ec;
    // An assets folder counts only if it holds "scene"; with ec given, a failed check reads as
    // absent instead of throwing.
    if (fs::exists(fs::path(TRESTLE_ASSETS_DIR) / "scene", ec)) return TRESTLE_ASSETS_DIR;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return TRESTLE_ASSETS_DIR;
    const fs::path installed = (program.parent_path() / TRESTLE_INSTALLED_ASSETS).lexically_normal();
    return fs::exists(installed / "scene", ec) ? installed.string() : std::string(TRESTLE_ASSETS_DIR);
}

std::string& RootPath() {
    // Worked out on first use, even when that use is SetRoot, which then replaces it.
    static std::string root = DefaultRoot();
    return root;
}
}  // namespace

const std::string& AssetPaths::Root() { return RootPath(); }
void AssetPaths::SetRoot(std::string path) { RootPath() = std::move(path); }
std::string AssetPaths::Resolve(const std::string& relative) { return RootPath() + "/" + relative; }

}  // namespace engine
