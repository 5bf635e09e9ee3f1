#include "engine/data/SceneLoader.h"

#include <deque>
#include <filesystem>

#include "engine/data/JsonFile.h"
#include "engine/data/LoadError.h"
#include "engine/data/LoadResolver.h"
#include "engine/data/ObjectReader.h"

namespace engine {

using nlohmann::json;

namespace {

const json& ListAt(const json& scene, const char* key, const std::string& path) {
    static const json empty = json::array();
    if (!scene.contains(key)) return empty;
    const json& list = scene[key];
    if (!list.is_array()) throw LoadError(path, "", "", key, "expected a list, found " + JsonTypeName(list));
    return list;
}

void CheckTopLevel(const json& scene, const std::string& path) {
    if (!scene.is_object()) throw LoadError(path + ": a scene file holds a record {\"objects\": [...]}");
    for (auto it = scene.begin(); it != scene.end(); ++it)
        if (it.key() != "templates" && it.key() != "objects")
            throw LoadError(path, "", "", it.key(), "unknown field of a scene file");
}

}  // namespace

std::string SceneLoader::TemplatePath(const std::string& scenePath, const std::string& name) {
    namespace fs = std::filesystem;
    return (fs::path(scenePath).parent_path() / ".." / "templates" / (name + ".json")).lexically_normal().string();
}

void SceneLoader::Load(const std::string& path, Scene& live, Scene& templates) {
    const json scene = JsonFile::Read(path);
    CheckTopLevel(scene, path);
    // Every object exists before any field is read, so that references can name any of them.
    std::deque<ObjectReader> readers;
    std::deque<json> templateFiles;
    const json& names = ListAt(scene, "templates", path);
    for (size_t i = 0; i < names.size(); ++i) {
        if (!names[i].is_string())
            throw LoadError(path, "", "", "templates[" + std::to_string(i) + "]", "expected a template name");
        const std::string name = names[i].get<std::string>();
        const std::string file = TemplatePath(path, name);
        if (!std::filesystem::exists(file))
            throw LoadError(path, "", "", "templates[" + std::to_string(i) + "]", "no template file " + file);
        templateFiles.push_back(JsonFile::Read(file));
        readers.emplace_back(file).Create(templateFiles.back(), templates, nullptr, name);
    }
    ObjectReader& sceneReader = readers.emplace_back(path);
    for (const json& obj : ListAt(scene, "objects", path)) sceneReader.Create(obj, live, nullptr);
    LoadResolver refs(live, templates);
    for (ObjectReader& r : readers) r.ReadFields(refs);
}

Engine::SceneBuilder SceneLoader::Builder(std::string path) {
    return [path = std::move(path)](Engine& e) { Load(path, e.scene(), e.templates()); };
}

}  // namespace engine
