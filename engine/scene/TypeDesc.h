#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Value.h"

namespace engine {

class GameObject;
class Component;
struct TypeDesc;

// A typed place in memory: a field, a list element, a struct member.
struct Cursor {
    void* ptr = nullptr;
    const TypeDesc* type = nullptr;
    explicit operator bool() const { return ptr && type; }
};

// Raised by readers of authored data; the loader adds the file and object names.
struct DataError : std::runtime_error {
    std::string field;
    DataError(std::string fieldPath, const std::string& why)
        : std::runtime_error(why), field(std::move(fieldPath)) {}
};

// What a reader needs to resolve references written in authored data ("@Path", "@Path:Type").
class RefResolver {
public:
    virtual ~RefResolver() = default;
    // The object at a path written after "@" (without any ":Type" suffix); null if none.
    virtual GameObject* ResolveObject(const std::string& path) = 0;
    // References are resolved after every object of a file exists; readers queue them here.
    virtual void Defer(std::function<void()> fixup) = 0;
};

// Maps objects of a copied tree to their copies, for re-pointing internal references.
struct RemapTable {
    std::unordered_map<const void*, void*> map;  // GameObject* / Component* -> copy
    template <class T>
    T* Find(T* original) const {
        auto it = map.find(original);
        return it == map.end() ? nullptr : static_cast<T*>(it->second);
    }
};

enum class Kind { Bool, Int, Float, String, Enum, Vec2, Vec3, Color, Quat, ObjectRef, ComponentRef,
                  Asset, List, Map, Struct };

// Runtime description of one C++ type that fields can have.
struct TypeDesc {
    Kind kind;
    std::string name;
    TypeDesc(Kind k, std::string n) : kind(k), name(std::move(n)) {}
    virtual ~TypeDesc() = default;

    virtual std::shared_ptr<void> New() const = 0;
    virtual void Copy(void* dst, const void* src) const = 0;
    virtual void Read(void* dst, const nlohmann::json& j, RefResolver& refs) const = 0;
    virtual void Remap(void*, const RemapTable&) const {}

    // Scalars and references.
    virtual Value Get(const void*) const { return {}; }
    virtual bool Set(void*, const Value&) const { return false; }
    // Named members: x/y/z of vectors, r/g/b/a of colours, fields of structs.
    virtual Cursor Member(void*, std::string_view) const { return {}; }
    // Lists and maps.
    virtual size_t Count(const void*) const { return 0; }
    virtual Cursor At(void*, size_t) const { return {}; }
    virtual Cursor AtKey(void*, float, float) const { return {}; }
};

}  // namespace engine
