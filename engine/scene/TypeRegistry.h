#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Types.h"

namespace engine {

// Knows every registered component type and record type by name. One registry serves the
// scene loader, cloning, button bindings, the scenario runner and the inspector.
class TypeRegistry {
public:
    static TypeRegistry& Get();

    template <class T>
    class Builder;

    template <class T>
    Builder<T> Component(const std::string& name);
    template <class T>
    Builder<T> Struct(const std::string& name);

    const ComponentInfo* FindComponent(std::string_view name) const;
    const ClassInfo* FindClass(std::string_view name) const;  // components and records
    const ComponentInfo* InfoOf(const engine::Component& c) const;
    const ClassInfo* FindByType(const std::type_info& t) const;
    template <class T>
    const ClassInfo* InfoOf() const { return FindByType(typeid(T)); }
    const std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>>& All() const { return classes; }

private:
    ClassInfo* Add(std::unique_ptr<ClassInfo> info, std::type_index t);
    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> classes;
    std::map<std::type_index, ClassInfo*> byType;
    std::vector<std::unique_ptr<ClassInfo>> discarded;
};

}  // namespace engine

#include "engine/scene/TypeRegistryBuilder.h"
