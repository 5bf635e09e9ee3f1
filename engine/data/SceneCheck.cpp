/*
 * Loads a scene into two scenes of its own, runs the editor hooks and reports the objects whose
 * world position changed. Collect pairs each object with its file and JSON pointer by walking the
 * object tree alongside the file's order. Run compares positions before and after, and with fix
 * passes the moved objects file by file to Fix. Fix edits the text at the spans JsonSpans finds,
 * so the rest of the file keeps its bytes.
 */
#include "engine/data/SceneCheck.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/data/JsonFile.h"
#include "engine/data/JsonSpans.h"
#include "engine/data/LoadError.h"
#include "engine/data/SceneLoader.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Whole values print without a point or exponent; the bound keeps the cast to long long in range.
std::string Number(float v) {
    std::ostringstream out;
    if (v == std::floor(v) && std::abs(v) < 1e9f) out << static_cast<long long>(v);
    else out << v;
    return out.str();
}

std::string Triple(Vec3 v) { return "(" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + ")"; }

// The new position in the form the file wrote it: two numbers when it had no z.
std::string PositionText(Vec3 local, const std::string& old) {
    // [1, 2] moved to (3, 4, 0) becomes [3, 4], but with z at 5 it becomes [3, 4, 5]. An empty old
    // means the file had no position, and all three numbers are written.
    const bool flat = !old.empty() && nlohmann::json::parse(old, nullptr, false).size() == 2 && local.z == 0;
    return "[" + Number(local.x) + ", " + Number(local.y) + (flat ? "" : ", " + Number(local.z)) + "]";
}

std::string ReadText(const std::string& file) {
    // Binary mode keeps the line ends as they are, as Fix writes the whole text back.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw LoadError(file + ": cannot be read");
    return text.str();
}

std::vector<GameObject*> RootObjects(const Scene& scene) {
    std::vector<GameObject*> roots;
    for (Transform* t : scene.Roots()) roots.push_back(t->gameObject());
    return roots;
}

}  // namespace

std::string SceneCheck::Describe(const Finding& f) {
    return f.file + ": object \"" + f.object + "\" stands at " + Triple(f.was) + "; its components put it at " +
           Triple(f.now);
}

void SceneCheck::Collect(const std::string& file, const std::string& pointer, const std::string& path,
                         GameObject* object, std::vector<Authored>& out) {
    if (!object) return;
    out.push_back({file, pointer, path, object});
    // Child i of the transform is taken to be entry i of children in the file, so the two orders
    // must agree.
    const auto& children = object->transform()->Children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject* child = children[i]->gameObject();
        Collect(file, pointer + "/children/" + std::to_string(i), path + "/" + child->name, child, out);
    }
}

// next runs on across files, in the order SceneLoader created the roots: with three objects in the
// scene, the first part starts at roots[3].
void SceneCheck::CollectRoots(const std::string& file, const std::vector<GameObject*>& roots, size_t& next,
                              std::vector<Authored>& out) {
    const nlohmann::json json = JsonFile::Read(file);
    const size_t count = json.contains("objects") ? json["objects"].size() : 0;
    for (size_t i = 0; i < count && next < roots.size(); ++i, ++next)
        Collect(file, "/objects/" + std::to_string(i), roots[next]->name, roots[next], out);
}

std::vector<SceneCheck::Finding> SceneCheck::Run(const std::string& scenePath, bool fix) {
    Scene live(false), templates(false);
    SceneLoader::Load(scenePath, live, templates);
    const nlohmann::json scene = JsonFile::Read(scenePath);
    std::vector<Authored> all;
    // A template file is itself the object, so its pointer is empty.
    for (const auto& name : scene.value("templates", nlohmann::json::array()))
        Collect(SceneLoader::TemplatePath(scenePath, name), "", name, templates.Find(name.get<std::string>()), all);
    const std::vector<GameObject*> roots = RootObjects(live);
    size_t next = 0;
    CollectRoots(scenePath, roots, next, all);
    for (const auto& part : scene.value("parts", nlohmann::json::array()))
        CollectRoots(SceneLoader::PartPath(scenePath, part), roots, next, all);

    std::vector<Vec3> was;
    // All positions are taken before the first hook runs, since a hook may move objects other than
    // its own.
    for (const Authored& a : all) was.push_back(a.object->transform()->position());
    for (const Authored& a : all)
        for (const auto& c : a.object->Components()) c->EditorUpdate();

    std::vector<Finding> findings;
    std::map<std::string, std::vector<const Authored*>> moved;
    for (size_t i = 0; i < all.size(); ++i) {
        const Vec3 now = all[i].object->transform()->position();
        // The comparison is exact and in world space, so a child carried along by its parent is a
        // finding too.
        if (now.x == was[i].x && now.y == was[i].y && now.z == was[i].z) continue;
        findings.push_back({all[i].file, all[i].path, was[i], now});
        moved[all[i].file].push_back(&all[i]);
    }
    if (fix)
        for (auto& [file, objects] : moved) Fix(file, objects);
    return findings;
}

void SceneCheck::Fix(const std::string& file, std::vector<const Authored*> moved) {
    std::string text = ReadText(file);
    // Offsets refer to the text as read, so every lookup comes before the first replacement.
    const JsonSpans spans(text);
    struct Edit {
        size_t at, length;
        std::string with;
    };
    std::vector<Edit> edits;
    for (const Authored* a : moved) {
        const Vec3 local = a->object->transform()->localPosition();
        if (const JsonSpans::Span* s = spans.Find(a->pointer + "/position")) {
            const std::string old = text.substr(s->begin, s->end - s->begin);
            edits.push_back({s->begin, s->end - s->begin, PositionText(local, old)});
        } else if (const JsonSpans::Span* o = spans.Find(a->pointer)) {
            // Without a position the object gets one right after its opening brace.
            edits.push_back({o->begin + 1, 0, "\"position\": " + PositionText(local, "") + ", "});
        }
    }
    // From the end of the text backwards, so that earlier places stay where they were.
    std::sort(edits.begin(), edits.end(), [](const Edit& l, const Edit& r) { return l.at > r.at; });
    for (const Edit& e : edits) text.replace(e.at, e.length, e.with);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw LoadError(file + ": cannot be written");
}

}  // namespace engine
