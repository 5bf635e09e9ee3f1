#include "engine/platform/AssetPaths.h"

namespace engine {

namespace {
std::string& RootPath() {
    static std::string root = TRESTLE_ASSETS_DIR;
    return root;
}
}  // namespace

const std::string& AssetPaths::Root() { return RootPath(); }
void AssetPaths::SetRoot(std::string path) { RootPath() = std::move(path); }
std::string AssetPaths::Resolve(const std::string& relative) { return RootPath() + "/" + relative; }

}  // namespace engine
