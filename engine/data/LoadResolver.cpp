/*
 * Sends a path to the template store or the live scene by its first character.
 */
#include "engine/data/LoadResolver.h"

namespace engine {

GameObject* LoadResolver::ResolveObject(const std::string& path) {
    if (!path.empty() && path[0] == '#') return templates.Find(path.substr(1));
    return live.Find(path);
}

}  // namespace engine
