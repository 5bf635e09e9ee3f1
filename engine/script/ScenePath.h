#pragma once
#include <string>
#include <vector>

#include "engine/script/PathNode.h"

namespace engine {

class Scene;

// One segment of a scenario path: .name, [index] or [x,y].
struct PathStep {
    enum class Type { Name, Index, Key } type = Type::Name;
    std::string name;
    long index = 0;
    float x = 0, y = 0;
};

// Scenario paths: CLASS (its registry slot), CLASS.staticField, Time.member, or @Path/To/Object,
// followed by .field, [index], [x,y], .count, .child[index], .ComponentType and the built-in
// properties of scene objects.
class ScenePath {
public:
    static std::vector<PathStep> Parse(const std::string& text);
    // The end point of the whole path (or of its first `count` steps).
    static PathNode Resolve(const std::string& text, const Scene* scene);
    static PathNode Resolve(const std::vector<PathStep>& steps, size_t count, const Scene* scene);
    static std::string Text(const std::vector<PathStep>& steps, size_t count);

private:
    static PathNode Root(const std::vector<PathStep>& steps, size_t count, const Scene* scene, size_t& used);
    static PathNode ClassRoot(const std::vector<PathStep>& steps, size_t count, size_t& used);
    static PathNode TimeMember(const std::string& name);
    static PathNode SystemMember(const std::string& name);
    static PathNode SceneMember(const std::string& name, const Scene* scene);
};

}  // namespace engine
