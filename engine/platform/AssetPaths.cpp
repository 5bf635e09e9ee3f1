#include "engine/platform/AssetPaths.h"

#include <utility>

namespace engine {

namespace {
std::string& Folder() {
    static std::string folder = TRESTLE_ASSETS_DIR;
    return folder;
}
}  // namespace

std::string AssetPaths::Root() { return Folder(); }
void AssetPaths::SetRoot(std::string folder) { Folder() = std::move(folder); }

}  // namespace engine
