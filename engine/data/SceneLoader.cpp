/*
 * Builds a scene from its file, its templates and its parts in two phases. Load first reads the
 * files and has one ObjectReader per file create the objects: templates first, then the scene's
 * own roots, then those of the parts. Only then do the readers read their fields, through one
 * LoadResolver, so references may cross files. An error leaves Load by exception, with the objects
 * made so far still in the scenes.
 */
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
    // Static, because a reference to it is returned; an absent key thus reads as an empty list.
    static const json empty = json::array();
    if (!scene.contains(key)) return empty;
    const json& list = scene[key];
    if (!list.is_array()) throw LoadError(path, "", "", key, "expected a list, found " + JsonTypeName(list));
    return list;
}

void CheckTopLevel(const json& scene, const std::string& path) {
    if (!scene.is_object()) throw LoadError(path + ": a scene file holds a record {\"objects\": [...]}");
    for (auto it = scene.begin(); it != scene.end(); ++it)
        if (it.key() != "templates" && it.key() != "objects" && it.key() != "parts")
            throw LoadError(path, "", "", it.key(), "unknown field of a scene file");
}

// list and i name the entry in the error, such as field templates[2]: expected a template name.
std::string FileName(const json& entry, const std::string& path, const char* list, size_t i, const char* what) {
    if (!entry.is_string())
        throw LoadError(path, "", "", std::string(list) + "[" + std::to_string(i) + "]", std::string("expected ") + what);
    return entry.get<std::string>();
}

void CreateRoots(ObjectReader& reader, const json& file, const std::string& path, Scene& live) {
    for (const json& obj : ListAt(file, "objects", path)) reader.Create(obj, live, nullptr);
}

}  // namespace

std::string SceneLoader::TemplatePath(const std::string& scenePath, const std::string& name) {
    namespace fs = std::filesystem;
    // For data/scenes/town.json and Bar this gives data/templates/Bar.json, the .. being folded
    // away.
    return (fs::path(scenePath).parent_path() / ".." / "templates" / (name + ".json")).lexically_normal().string();
}

std::string SceneLoader::PartPath(const std::string& scenePath, const std::string& part) {
    return (std::filesystem::path(scenePath).parent_path() / part).lexically_normal().string();
}

void SceneLoader::Load(const std::string& path, Scene& live, Scene& templates) {
    const json scene = JsonFile::Read(path);
    CheckTopLevel(scene, path);
    // Every object exists before any field is read, so that references can name any of them.
    // The readers keep pointers into the files, so both stay put until the fields are read.
    std::deque<ObjectReader> readers;
    std::deque<json> files;
    const json& names = ListAt(scene, "templates", path);
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string name = FileName(names[i], path, "templates", i, "a template name");
        const std::string file = TemplatePath(path, name);
        std::error_code ec;  // a name too long for the system is as missing as any other
        // Checked before reading, so that the error names the scene's entry as well as the missing
        // file.
        if (!std::filesystem::exists(file, ec))
            throw LoadError(path, "", "", "templates[" + std::to_string(i) + "]", "no template file " + file);
        files.push_back(JsonFile::Read(file));
        readers.emplace_back(file).Create(files.back(), templates, nullptr, name);
    }
    // scene lives until Load returns, so the reader may keep pointers into it.
    CreateRoots(readers.emplace_back(path), scene, path, live);
    // Parts: further files of root objects, created after the scene's own, in order.
    const json& parts = ListAt(scene, "parts", path);
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string file = PartPath(path, FileName(parts[i], path, "parts", i, "a file name"));
        files.push_back(JsonFile::Read(file));
        // With objects as the only key allowed, a part cannot name templates or further parts.
        if (!files.back().is_object() || files.back().size() != 1 || !files.back().contains("objects"))
            throw LoadError(file + ": a scene part holds a record {\"objects\": [...]}");
        CreateRoots(readers.emplace_back(file), files.back(), file, live);
    }
    LoadResolver refs(live, templates);
    for (ObjectReader& r : readers) r.ReadFields(refs);
}

Engine::SceneBuilder SceneLoader::Builder(std::string path) {
    // The files are read when the builder is called, not here.
    return [path = std::move(path)](Engine& e) { Load(path, e.scene(), e.templates()); };
}

}  // namespace engine
