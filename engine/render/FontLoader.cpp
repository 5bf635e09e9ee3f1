/*
 * Finds font files by name and shares one Font per name through a static map. Load only records
 * paths; the faces themselves are opened later by Font.
 */
#include "engine/render/FontLoader.h"

#include <filesystem>
#include <map>

#include "engine/platform/AssetPaths.h"
#include "engine/render/Font.h"

namespace engine {

namespace {
const std::string kSystemDir = "/usr/share/fonts/truetype/dejavu/";

std::string FindFile(const std::string& name) {
    const std::string own = AssetPaths::Resolve("fonts/" + name + ".ttf");
    if (std::filesystem::exists(own)) return own;
    if (name.rfind("DejaVuSans", 0) == 0 && std::filesystem::exists(kSystemDir + name + ".ttf"))
        return kSystemDir + name + ".ttf";
    return {};
}

std::string BoldSibling(const std::string& name) {
    // A name that is already bold is its own bold face, rather than leading to a search for
    // "-Bold-Bold". The length test keeps the subtraction from wrapping below zero.
    if (name.size() > 5 && name.compare(name.size() - 5, 5, "-Bold") == 0) return FindFile(name);
    return FindFile(name + "-Bold");
}
}  // namespace

std::shared_ptr<Font> FontLoader::Load(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Font>> loaded;
    auto it = loaded.find(name);
    if (it != loaded.end()) return it->second;
    const std::string file = FindFile(name);
    // A miss is not remembered, so the next request for the name looks at the disk again.
    if (file.empty()) return nullptr;
    auto font = std::make_shared<Font>();
    font->name = name;
    font->path = file;
    // Empty when there is no bold file, which makes Font embolden the regular face.
    font->boldPath = BoldSibling(name);
    loaded[name] = font;
    return font;
}

std::shared_ptr<Font> FontLoader::Default() { return Load("DejaVuSans"); }

}  // namespace engine
