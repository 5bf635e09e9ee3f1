/*
 * Chooses at compile time, through TypeOf, one shared descriptor per C++ type, and defines those
 * descriptors. They work on untyped memory, so the pointer passed in must lead to exactly the type
 * that the descriptor was made for. Read takes authored JSON and throws DataError, while Get and
 * Set exchange Values at run time and Set reports a mismatch by returning false. Lists and maps
 * ask TypeOf again for what they hold, and records go through their registered fields, so nested
 * types are handled by recursion.
 */
#pragma once
// TypeOf<T>(): the runtime description of each field type the registry understands.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/NumberRange.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/scene/Asset.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/TypeDesc.h"

namespace engine {

class GameObject;
class Component;

// Declared early because the list and map descriptors call it, while its definition needs all the
// descriptors complete.
template <class T>
const TypeDesc* TypeOf();

// Names of an enum's values, in order of their numbers; set when the enum is registered.
template <class E>
struct EnumNames {
    // The position in the vector is the value, so names suit only enums numbered 0, 1, 2 and so
    // on: with {"Idle", "Run"}, "Run" reads as 1. Until the enum is registered this is empty, and
    // only numbers are accepted.
    static inline std::vector<std::string> names;
};

// Registry lookup for record types, defined in TypeRegistry.cpp.
const ClassInfo* FindClassInfo(const std::type_info& t);
std::string JsonTypeName(const nlohmann::json& j);
DataError OutOfRange(const nlohmann::json& number);  // a number its field cannot hold

// Creation and assignment for types that are copied with plain =. The shared_ptr<void> still
// destroys a T, since it remembers how it was made.
template <class T>
struct BasicDesc : TypeDesc {
    using TypeDesc::TypeDesc;
    std::shared_ptr<void> New() const override { return std::make_shared<T>(); }
    void Copy(void* d, const void* s) const override { *static_cast<T*>(d) = *static_cast<const T*>(s); }
};

struct BoolDesc : BasicDesc<bool> {
    BoolDesc() : BasicDesc(Kind::Bool, "bool") {}
    void Read(void* d, const nlohmann::json& j, RefResolver&) const override;
    Value Get(const void* p) const override { return *static_cast<const bool*>(p); }
    bool Set(void* p, const Value& v) const override;
};

// Covers the arithmetic types except bool, which TypeOf sends to BoolDesc. Kind and name tell only
// whole from fractional, so a double also reports itself as "float".
template <class N>
struct NumberDesc : BasicDesc<N> {
    NumberDesc() : BasicDesc<N>(std::is_integral_v<N> ? Kind::Int : Kind::Float,
                                std::is_integral_v<N> ? "int" : "float") {}
    void Read(void* d, const nlohmann::json& j, RefResolver&) const override {
        if (!j.is_number()) throw DataError("", "expected a number, found " + JsonTypeName(j));
        if constexpr (std::is_integral_v<N>) {
            // Goes by how the number is written: 3.0 is refused for a whole-number field, although
            // its value is whole.
            if (!j.is_number_integer()) throw DataError("", "expected a whole number");
        }
        if (!JsonFitsIn<N>(j)) throw OutOfRange(j);
        *static_cast<N*>(d) = j.get<N>();
    }
    // Values carry numbers as double, so a 64-bit integer beyond 2^53 may come out rounded.
    Value Get(const void* p) const override { return static_cast<double>(*static_cast<const N*>(p)); }
    bool Set(void* p, const Value& v) const override {
        // The range is tested before the cast, because converting a double that the target type
        // cannot hold is undefined.
        if (!v.IsNumber() || !FitsIn<N>(v.AsNumber())) return false;
        *static_cast<N*>(p) = static_cast<N>(v.AsNumber());
        return true;
    }
};

struct StringDesc : BasicDesc<std::string> {
    StringDesc() : BasicDesc(Kind::String, "string") {}
    void Read(void* d, const nlohmann::json& j, RefResolver&) const override;
    Value Get(const void* p) const override { return *static_cast<const std::string*>(p); }
    bool Set(void* p, const Value& v) const override;
};

// Accepts a number or a registered name, but Get always gives the number. A number is checked only
// against the range of int, not against the list of names.
template <class E>
struct EnumDesc : BasicDesc<E> {
    EnumDesc() : BasicDesc<E>(Kind::Enum, "enum") {}
    void Read(void* d, const nlohmann::json& j, RefResolver&) const override {
        const auto& names = EnumNames<E>::names;
        if (j.is_number_integer()) {
            if (!JsonFitsIn<int>(j)) throw OutOfRange(j);
            *static_cast<E*>(d) = static_cast<E>(j.get<int>());
            return;
        }
        // A text that matches no name falls through to the error below.
        if (j.is_string())
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i] == j.get<std::string>()) { *static_cast<E*>(d) = static_cast<E>(i); return; }
        throw DataError("", "expected one of the names of this enumeration");
    }
    Value Get(const void* p) const override { return static_cast<int>(*static_cast<const E*>(p)); }
    bool Set(void* p, const Value& v) const override {
        if (v.IsNumber()) {
            if (!FitsIn<int>(v.AsNumber())) return false;
            *static_cast<E*>(p) = static_cast<E>(static_cast<int>(v.AsNumber()));
            return true;
        }
        const auto& names = EnumNames<E>::names;
        if (v.IsString())
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i] == v.AsString()) { *static_cast<E*>(p) = static_cast<E>(i); return true; }
        return false;
    }
};

// A constant of any scalar kind (a button's bound argument): number, true/false, text, null.
struct ValueDesc : BasicDesc<Value> {
    // Says Kind::String although the memory holds a Value, so code that goes by kind must not cast
    // the pointer to std::string.
    ValueDesc() : BasicDesc(Kind::String, "value") {}
    void Read(void* d, const nlohmann::json& j, RefResolver&) const override;
    Value Get(const void* p) const override { return *static_cast<const Value*>(p); }
    // Takes any Value, including the object and component references that Read has no form for.
    bool Set(void* p, const Value& v) const override { *static_cast<Value*>(p) = v; return true; }
};

// Vectors, colours and quaternions: written as arrays ([x, y], [r, g, b, a], Euler degrees
// [x, y, z]) or objects ({"x": 1}); "#rrggbb[aa]" for colours.
struct Vec2Desc : BasicDesc<Vec2> {
    // Neither this nor the three descriptors below override Get or Set, so the whole value reads
    // as an empty Value and refuses to be set. Single numbers are reached through the cursor from
    // Member.
    Vec2Desc() : BasicDesc(Kind::Vec2, "Vector2") {}
    void Read(void* d, const nlohmann::json& j, RefResolver&) const override;
    Cursor Member(void* p, std::string_view n) const override;
};
struct Vec3Desc : BasicDesc<Vec3> {
    Vec3Desc() : BasicDesc(Kind::Vec3, "Vector3") {}
    void Read(void* d, const nlohmann::json& j, RefResolver&) const override;
    Cursor Member(void* p, std::string_view n) const override;
};
struct ColorDesc : BasicDesc<Color> {
    ColorDesc() : BasicDesc(Kind::Color, "Color") {}
    void Read(void* d, const nlohmann::json& j, RefResolver&) const override;
    Cursor Member(void* p, std::string_view n) const override;
};
struct QuatDesc : BasicDesc<Quat> {
    QuatDesc() : BasicDesc(Kind::Quat, "Quaternion") {}
    void Read(void* d, const nlohmann::json& j, RefResolver&) const override;
    Cursor Member(void* p, std::string_view n) const override;  // x/y/z read Euler degrees
};

// Ref<GameObject> and Ref<SomeComponent>, written "@Path/To/Object" or "@Path:Type".
struct ObjectRefDesc : BasicDesc<Ref<GameObject>> {
    ObjectRefDesc() : BasicDesc(Kind::ObjectRef, "GameObject") {}
    void Read(void* d, const nlohmann::json& j, RefResolver& refs) const override;
    void Remap(void* p, const RemapTable& t) const override;
    Value Get(const void* p) const override { return *static_cast<const Ref<GameObject>*>(p); }
    bool Set(void* p, const Value& v) const override;
};

// Holds the reading, remapping and Value logic shared by all component references. Only GetRaw and
// SetRaw know the real Ref type, and the rest goes through them.
struct ComponentRefBase : TypeDesc {
    using TypeDesc::TypeDesc;
    virtual Component* GetRaw(const void* p) const = 0;
    virtual bool SetRaw(void* p, Component* c) const = 0;  // false when c is of another type
    void Read(void* d, const nlohmann::json& j, RefResolver& refs) const override;
    void Remap(void* p, const RemapTable& t) const override;
    Value Get(const void* p) const override;
    bool Set(void* p, const Value& v) const override;
};

template <class C>
struct ComponentRefDesc : ComponentRefBase {
    explicit ComponentRefDesc(std::string typeName) : ComponentRefBase(Kind::ComponentRef, std::move(typeName)) {}
    std::shared_ptr<void> New() const override { return std::make_shared<Ref<C>>(); }
    void Copy(void* d, const void* s) const override { *static_cast<Ref<C>*>(d) = *static_cast<const Ref<C>*>(s); }
    Component* GetRaw(const void* p) const override { return static_cast<const Ref<C>*>(p)->Get(); }
    // Null clears the reference and counts as success. A component of another type returns false
    // and leaves the old target, which lets callers try one component after another. C must be a
    // complete type here, as dynamic_cast demands it.
    bool SetRaw(void* p, Component* c) const override {
        C* typed = dynamic_cast<C*>(c);
        if (c && !typed) return false;
        static_cast<Ref<C>*>(p)->Reset(typed);
        return true;
    }
};

// Loads by name at once, with no deferring. Get gives the asset's name, which is also what Set
// takes. A failed load leaves the previous asset in place.
template <class A>
struct AssetDesc : BasicDesc<std::shared_ptr<A>> {
    AssetDesc() : BasicDesc<std::shared_ptr<A>>(Kind::Asset, "asset") {}
    void Read(void* d, const nlohmann::json& j, RefResolver&) const override {
        if (j.is_null()) { static_cast<std::shared_ptr<A>*>(d)->reset(); return; }
        if (!j.is_string()) throw DataError("", "expected an asset name, found " + JsonTypeName(j));
        auto a = AssetLoader<A>::Load(j.get<std::string>());
        if (!a) throw DataError("", "no asset named \"" + j.get<std::string>() + "\"");
        *static_cast<std::shared_ptr<A>*>(d) = std::move(a);
    }
    Value Get(const void* p) const override {
        const auto& a = *static_cast<const std::shared_ptr<A>*>(p);
        return a ? Value(a->name) : Value();
    }
    bool Set(void* p, const Value& v) const override {
        if (v.IsNull()) { static_cast<std::shared_ptr<A>*>(p)->reset(); return true; }
        if (!v.IsString()) return false;
        auto a = AssetLoader<A>::Load(v.AsString());
        if (!a) return false;
        *static_cast<std::shared_ptr<A>*>(p) = std::move(a);
        return true;
    }
};

// E cannot be bool, since the elements of a vector<bool> have no address to hand to a descriptor.
template <class E>
struct ListDesc : BasicDesc<std::vector<E>> {
    ListDesc() : BasicDesc<std::vector<E>>(Kind::List, "list") {}
    void Read(void* d, const nlohmann::json& j, RefResolver& refs) const override {
        if (!j.is_array()) throw DataError("", "expected a list, found " + JsonTypeName(j));
        auto& v = *static_cast<std::vector<E>*>(d);
        // Emptied first, so that no old element lends its values to fields the new data leaves
        // out.
        v.clear();
        // Brought to full size before any element is read, because references inside the elements
        // queue work that keeps their addresses. Growing step by step would move them, and so
        // would resizing the list before that work has run.
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            // Puts the index in front of the element's own path: ".x" in the third element becomes
            // "[2].x".
            try {
                TypeOf<E>()->Read(&v[i], j[i], refs);
            } catch (DataError& e) {
                throw DataError("[" + std::to_string(i) + "]" + e.field, e.what());
            }
        }
    }
    void Remap(void* p, const RemapTable& t) const override {
        for (auto& e : *static_cast<std::vector<E>*>(p)) TypeOf<E>()->Remap(&e, t);
    }
    size_t Count(const void* p) const override { return static_cast<const std::vector<E>*>(p)->size(); }
    // The cursor points into the vector's storage and is no longer valid once the list grows or is
    // refilled.
    Cursor At(void* p, size_t i) const override {
        auto& v = *static_cast<std::vector<E>*>(p);
        if (i >= v.size()) return {};
        return {&v[i], TypeOf<E>()};
    }
};

// Entries are reached by key through AtKey; At is not overridden and gives an empty cursor.
template <class V, class C>
struct GridMapDesc : BasicDesc<std::map<Vec2, V, C>> {
    GridMapDesc() : BasicDesc<std::map<Vec2, V, C>>(Kind::Map, "map") {}
    void Read(void*, const nlohmann::json&, RefResolver&) const override {
        throw DataError("", "maps keyed by grid position are filled at run time, not authored");
    }
    size_t Count(const void* p) const override { return static_cast<const std::map<Vec2, V, C>*>(p)->size(); }
    Cursor AtKey(void* p, float x, float y) const override {
        auto& m = *static_cast<std::map<Vec2, V, C>*>(p);
        // The map's own comparison C decides which keys count as equal. A missing key gives an
        // empty cursor and inserts nothing.
        auto it = m.find(Vec2{x, y});
        if (it == m.end()) return {};
        return {&it->second, TypeOf<V>()};
    }
};

// A plain record registered with TypeRegistry::Struct.
template <class S>
struct StructDesc : BasicDesc<S> {
    // The name is the compiler's raw type name, not the one the record was registered under.
    StructDesc() : BasicDesc<S>(Kind::Struct, typeid(S).name()) {}
    // Looked up on each call and not stored, so a field of this type may be described before the
    // record itself is registered.
    const ClassInfo* Info() const { return FindClassInfo(typeid(S)); }
    void Read(void* d, const nlohmann::json& j, RefResolver& refs) const override;
    void Remap(void* p, const RemapTable& t) const override {
        // For an unregistered record this does nothing and Member gives an empty cursor, while
        // Read throws.
        if (auto* info = Info()) info->ForEachField([&](const FieldInfo& f) { f.Remap(p, t); });
    }
    Cursor Member(void* p, std::string_view n) const override {
        auto* info = Info();
        const FieldInfo* f = info ? info->FindField(n) : nullptr;
        return f ? f->At(p) : Cursor{};
    }
};

void ReadStructFields(const ClassInfo* info, void* owner, const nlohmann::json& j, RefResolver& refs);

template <class S>
void StructDesc<S>::Read(void* d, const nlohmann::json& j, RefResolver& refs) const {
    ReadStructFields(Info(), d, j, refs);
}

// These traits let TypeOf recognise a template such as Ref or std::vector and take out the type
// inside it, as Target or Elem.
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type { using Target = T; };
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type { using Elem = T; };
template <class T>
struct IsGridMap : std::false_type {};
template <class V, class C>
struct IsGridMap<std::map<Vec2, V, C>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type { using Target = T; };

// Used by TypeOf to name component references, so error messages can say which component a field
// needs.
std::string ComponentTypeName(const std::type_info& t);

// The order of the branches matters. bool is also arithmetic, and Ref<GameObject> is also a Ref,
// so both must be caught before the general case. Each descriptor is a function-local static: it
// is built on first use and its address holds until the program ends. T must be the bare type,
// without const or reference, or it misses its branch.
template <class T>
const TypeDesc* TypeOf() {
    if constexpr (std::is_same_v<T, bool>) {
        static BoolDesc d;
        return &d;
    } else if constexpr (std::is_arithmetic_v<T>) {
        static NumberDesc<T> d;
        return &d;
    } else if constexpr (std::is_enum_v<T>) {
        static EnumDesc<T> d;
        return &d;
    } else if constexpr (std::is_same_v<T, std::string>) {
        static StringDesc d;
        return &d;
    } else if constexpr (std::is_same_v<T, Value>) {
        static ValueDesc d;
        return &d;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        static Vec2Desc d;
        return &d;
    } else if constexpr (std::is_same_v<T, Vec3>) {
        static Vec3Desc d;
        return &d;
    } else if constexpr (std::is_same_v<T, Color>) {
        static ColorDesc d;
        return &d;
    } else if constexpr (std::is_same_v<T, Quat>) {
        static QuatDesc d;
        return &d;
    } else if constexpr (std::is_same_v<T, Ref<GameObject>>) {
        static ObjectRefDesc d;
        return &d;
    } else if constexpr (IsRef<T>::value) {
        // The name is worked out only once, when the static is first built.
        static ComponentRefDesc<typename IsRef<T>::Target> d(ComponentTypeName(typeid(typename IsRef<T>::Target)));
        return &d;
    } else if constexpr (IsSharedPtr<T>::value) {
        static AssetDesc<typename IsSharedPtr<T>::Target> d;
        return &d;
    } else if constexpr (IsVector<T>::value) {
        static ListDesc<typename IsVector<T>::Elem> d;
        return &d;
    } else if constexpr (IsGridMap<T>::value) {
        // Passes on the map's comparison, so that the descriptor's map type is exactly the field's
        // type.
        static GridMapDesc<typename T::mapped_type, typename T::key_compare> d;
        return &d;
    } else {
        // Whatever matched nothing above is taken for a record. A type nobody registered therefore
        // still compiles, and shows up only when Read finds no entry for it.
        static StructDesc<T> d;
        return &d;
    }
}

}  // namespace engine
