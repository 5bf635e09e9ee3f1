#pragma once
#include <string>

#include "engine/platform/Engine.h"

namespace engine {

// Reads a scene file: {"templates": ["Bar", ...], "objects": [...], "parts": ["world.json", ...]}.
// Each template is the one object tree of templates/NAME.json beside the scene's folder,
// loaded into the template store; the objects go into the live scene, followed by the root
// objects of each part file ({"objects": [...]}, named relative to the scene file), in order.
// References reach across all of them. Throws LoadError on bad data.
class SceneLoader {
public:
    static void Load(const std::string& path, Scene& live, Scene& templates);
    // A scene builder for Engine::SetScenes.
    static Engine::SceneBuilder Builder(std::string path);
    static std::string TemplatePath(const std::string& scenePath, const std::string& name);
    static std::string PartPath(const std::string& scenePath, const std::string& part);
};

}  // namespace engine
