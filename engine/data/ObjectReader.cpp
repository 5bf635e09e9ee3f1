/*
 * Turns the JSON of one file into objects and components, then fills in the component fields.
 * Create walks the tree top down and queues each component in pending with pointers to its field
 * records; ReadFields later works through that queue. The JSON given to Create must therefore stay
 * alive and in place until ReadFields has run. A DataError from reading a value is caught here and
 * thrown again as a LoadError with its place.
 */
#include "engine/data/ObjectReader.h"

#include <filesystem>

#include "engine/data/JsonFile.h"
#include "engine/data/LoadError.h"
#include "engine/data/OpBindingCheck.h"
#include "engine/scene/Transform.h"

namespace engine {

using nlohmann::json;

namespace {

const char* const kObjectKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                   "components", "children"};

bool IsObjectKey(const std::string& k) {
    for (const char* n : kObjectKeys)
        if (k == n) return true;
    return false;
}

// CreateComponent handles these itself, so in an entry they are not looked up as fields.
bool IsComponentKey(const std::string& k) { return k == "type" || k == "enabled" || k == "fieldsFrom"; }

// Placement values hold no references.
struct NoRefs : RefResolver {
    GameObject* ResolveObject(const std::string&) override { return nullptr; }
    void Defer(std::function<void()>) override {}
};

// Reads over the present value of out, so a caller can set defaults first.
template <class T>
void ReadInto(T& out, const json& j) {
    NoRefs none;
    TypeOf<T>()->Read(&out, j, none);
}

template <class T>
T ReadAs(const json& j) {
    T out{};
    ReadInto(out, j);
    return out;
}

}  // namespace

void ObjectReader::Fail(const GameObject* obj, const std::string& component, const std::string& field,
                        const std::string& why) const {
    FailIn(file, obj, component, field, why);
}

void ObjectReader::FailIn(const std::string& source, const GameObject* obj, const std::string& component,
                          const std::string& field, const std::string& why) const {
    throw LoadError(source, obj ? obj->Path() : "", component, field, why);
}

GameObject* ObjectReader::Create(const json& j, Scene& scene, Transform* parent, const std::string& rootName) {
    return CreateAt(j, scene, parent, rootName, 1);
}

GameObject* ObjectReader::CreateAt(const json& j, Scene& scene, Transform* parent, const std::string& rootName,
                                   int depth) {
    // The first object has depth 1, so 256 levels load and the 257th stops.
    if (depth > kMaxDepth)
        throw LoadError(file + ": objects are nested more than " + std::to_string(kMaxDepth) + " deep");
    if (!j.is_object()) throw LoadError(file, parent ? parent->gameObject()->Path() : "", "", "",
                                        "an object is written {...}, found " + JsonTypeName(j));
    std::string name = rootName;
    if (name.empty()) {
        if (!j.contains("name") || !j["name"].is_string())
            throw LoadError(file, parent ? parent->gameObject()->Path() + "/?" : "", "", "name",
                            "every object needs a name");
        name = j["name"].get<std::string>();
    }
    // Created before its keys are checked, so that an error can name the object by its path.
    GameObject* obj = scene.CreateObject(name, parent);
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!IsObjectKey(it.key())) Fail(obj, "", it.key(), "unknown field of an object");
    ReadPlacement(obj, j);
    if (j.contains("components")) {
        const json& list = j["components"];
        if (!list.is_array()) Fail(obj, "", "components", "expected a list, found " + JsonTypeName(list));
        for (size_t i = 0; i < list.size(); ++i) CreateComponent(obj, list[i], i);
    }
    if (j.contains("children")) {
        const json& kids = j["children"];
        if (!kids.is_array()) Fail(obj, "", "children", "expected a list, found " + JsonTypeName(kids));
        // Children are made in file order; SceneCheck::Collect matches them to the file by index.
        for (const json& k : kids) CreateAt(k, scene, obj->transform(), "", depth + 1);
    }
    return obj;
}

void ObjectReader::ReadPlacement(GameObject* obj, const json& j) {
    auto read = [&](const char* key, auto apply) {
        if (!j.contains(key)) return;
        try {
            apply(j[key]);
        } catch (const DataError& e) {
            // e.field is the place inside the value and is appended to the key.
            Fail(obj, "", key + e.field, e.what());
        }
    };
    read("tag", [&](const json& v) { obj->tag = ReadAs<std::string>(v); });
    read("layer", [&](const json& v) { obj->layer = ReadAs<int>(v); });
    read("position", [&](const json& v) { obj->transform()->SetLocalPosition(ReadAs<Vec3>(v)); });
    read("rotation", [&](const json& v) { obj->transform()->SetLocalRotation(ReadAs<Quat>(v)); });
    read("scale", [&](const json& v) {
        // ReadAs would start from a default Vec3, so the ones are set here.
        Vec3 s{1, 1, 1};
        ReadInto(s, v);  // [x, y] keeps z at 1
        obj->transform()->SetLocalScale(s);
    });
    read("active", [&](const json& v) { obj->SetActive(ReadAs<bool>(v)); });
}

void ObjectReader::CreateComponent(GameObject* obj, const json& entry, size_t index) {
    const std::string where = "components[" + std::to_string(index) + "]";
    if (!entry.is_object()) Fail(obj, "", where, "a component is written {\"type\": ...}");
    if (!entry.contains("type") || !entry["type"].is_string())
        Fail(obj, "", where + ".type", "every component needs a type");
    const std::string type = entry["type"].get<std::string>();
    const ComponentInfo* info = TypeRegistry::Get().FindComponent(type);
    // A registered type without a factory cannot be built and is reported as unknown too.
    if (!info || !info->factory) Fail(obj, "", where + ".type", "unknown component type \"" + type + "\"");
    // The Transform is always there; an entry for it sets its fields.
    Component* c = info == obj->transform()->info() ? obj->transform() : obj->AddComponent(*info);
    PendingComponent p{obj, c, {}};
    if (entry.contains("fieldsFrom")) {
        const json& from = entry["fieldsFrom"];
        if (!from.is_string()) Fail(obj, type, "fieldsFrom", "expected a file name, found " + JsonTypeName(from));
        // The name is relative to the folder of this reader's file: ../common/b.json in
        // data/scenes/a.json gives data/common/b.json.
        auto path = (std::filesystem::path(file).parent_path() / from.get<std::string>()).lexically_normal();
        included.push_back(JsonFile::Read(path.string()));
        if (!included.back().is_object()) Fail(obj, type, "fieldsFrom", path.string() + " holds no record {...}");
        p.fieldSets.push_back({path.string(), &included.back()});
    }
    // The entry comes last: its fields are read over those of the included file, and
    // ReadComponentFields recognises it by being the last set.
    p.fieldSets.push_back({file, &entry});
    if (entry.contains("enabled")) {
        if (!entry["enabled"].is_boolean())
            Fail(obj, type, "enabled", "expected true or false, found " + JsonTypeName(entry["enabled"]));
        c->SetEnabled(entry["enabled"].get<bool>());
    }
    pending.push_back(std::move(p));
}

void ObjectReader::ReadFields(RefResolver& refs) {
    for (const PendingComponent& p : pending) ReadComponentFields(p, refs);
}

void ObjectReader::ReadComponentFields(const PendingComponent& p, RefResolver& refs) {
    const ComponentInfo* info = p.component->info();
    // nlohmann::json keeps object keys sorted, so within a set the fields are read in name order,
    // not in the order written.
    for (const auto& [source, set] : p.fieldSets)
        for (auto it = set->begin(); it != set->end(); ++it) {
            // These keys are skipped in the entry alone. In an included file they are looked up as
            // component fields, so a fieldsFrom there is not followed.
            if (set == p.fieldSets.back().second && IsComponentKey(it.key())) continue;
            const FieldInfo* f = info->FindField(it.key());
            if (!f || f->isStatic) FailIn(source, p.object, info->name, it.key(), "unknown field of " + info->name);
            try {
                f->Read(p.component, *it, refs);
                // Runs after the read because it inspects the stored value and may replace the
                // binding's target.
                OpBindingCheck::Check(f->At(p.component));
            } catch (const DataError& e) {
                // A bad operation in the third element of a list field clicks is reported as field
                // clicks[2].op.
                FailIn(source, p.object, info->name, it.key() + e.field, e.what());
            }
        }
}

}  // namespace engine
