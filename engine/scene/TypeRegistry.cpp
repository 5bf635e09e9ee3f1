/*
 * Stores each class once in a map by name that owns it, with a second map by C++ type pointing
 * into the first, so both kinds of lookup give the same entry.
 */
#include "engine/scene/TypeRegistry.h"

#include "engine/scene/Component.h"

namespace engine {

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

ClassInfo* TypeRegistry::Add(std::unique_ptr<ClassInfo> info, std::type_index t) {
    // A class registered a second time keeps its first entry; the builder then fills a
    // discarded copy.
    if (classes.count(info->name)) {
        discarded.push_back(std::move(info));
        return discarded.back().get();
    }
    ClassInfo* raw = info.get();
    classes.emplace(raw->name, std::move(info));
    // A type added again under another name is found by the later entry from here on.
    byType[t] = raw;
    return raw;
}

const ComponentInfo* TypeRegistry::FindComponent(std::string_view name) const {
    auto it = classes.find(name);
    // A record of that name fails the cast and gives null.
    return it == classes.end() ? nullptr : dynamic_cast<const ComponentInfo*>(it->second.get());
}

const ClassInfo* TypeRegistry::FindClass(std::string_view name) const {
    auto it = classes.find(name);
    return it == classes.end() ? nullptr : it->second.get();
}

const ClassInfo* TypeRegistry::FindByType(const std::type_info& t) const {
    auto it = byType.find(std::type_index(t));
    return it == byType.end() ? nullptr : it->second;
}

const ComponentInfo* TypeRegistry::InfoOf(const engine::Component& c) const {
    // typeid gives the object's most derived type, so an unregistered subclass yields null, not
    // its base's entry.
    return dynamic_cast<const ComponentInfo*>(FindByType(typeid(c)));
}

}  // namespace engine
