#pragma once
#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

// Builds the object trees of one authored file in two passes: Create makes every object
// with its placement and its components (fields not yet read), so that references can name
// any of them; ReadFields then reads the component fields. Errors name the file, the
// object, the component and the field.
class ObjectReader {
public:
    explicit ObjectReader(std::string file) : file(std::move(file)) {}

    // One object written {"name", "tag", "layer", "active", "position", "rotation", "scale",
    // "components", "children"} under parent (null: a root). A non-empty rootName replaces
    // the name written in the file (a template is named after its file).
    GameObject* Create(const nlohmann::json& j, Scene& scene, Transform* parent, const std::string& rootName = "");
    void ReadFields(RefResolver& refs);

    // Objects nested deeper than this stop the load: no scene needs them, and every walk
    // down a tree would need as much stack.
    static constexpr int kMaxDepth = 256;

private:
    struct PendingComponent {
        GameObject* object;
        Component* component;
        // (file, fields): a "fieldsFrom" file first, then the entry itself
        std::vector<std::pair<std::string, const nlohmann::json*>> fieldSets;
    };

    GameObject* CreateAt(const nlohmann::json& j, Scene& scene, Transform* parent, const std::string& rootName,
                         int depth);
    void ReadPlacement(GameObject* obj, const nlohmann::json& j);
    void CreateComponent(GameObject* obj, const nlohmann::json& entry, size_t index);
    void ReadComponentFields(const PendingComponent& p, RefResolver& refs);
    [[noreturn]] void Fail(const GameObject* obj, const std::string& component, const std::string& field,
                           const std::string& why) const;
    [[noreturn]] void FailIn(const std::string& source, const GameObject* obj, const std::string& component,
                             const std::string& field, const std::string& why) const;

    std::string file;
    std::vector<PendingComponent> pending;
    std::deque<nlohmann::json> included;  // stable addresses for fieldSets
};

}  // namespace engine
