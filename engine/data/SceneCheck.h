#pragma once
#include <string>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

class GameObject;

// The scene-authoring pass over a scene's files, its parts and its templates: every
// component's EditorUpdate runs once on the authored objects, and each object that those
// hooks moved is one finding (the game's components decide what belongs where: on a grid,
// say). With fix, the new local positions are written into the files in place.
class SceneCheck {
public:
    struct Finding {
        std::string file;
        std::string object;  // its path in the file
        Vec3 was, now;       // world positions before and after the hooks
    };

    // Throws LoadError for a scene that does not load.
    static std::vector<Finding> Run(const std::string& scenePath, bool fix);
    static std::string Describe(const Finding& f);

private:
    struct Authored {
        std::string file;
        std::string pointer;  // JSON pointer of the object in its file
        std::string path;
        GameObject* object;
    };
    static void Collect(const std::string& file, const std::string& pointer, const std::string& path,
                        GameObject* object, std::vector<Authored>& out);
    static void CollectRoots(const std::string& file, const std::vector<GameObject*>& roots, size_t& next,
                             std::vector<Authored>& out);
    static void Fix(const std::string& file, std::vector<const Authored*> moved);
};

}  // namespace engine
