#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vec.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/TypeDesc.h"
#include "engine/scene/Value.h"

namespace engine {

class GameObject;
class Component;
struct FieldInfo;

// Where a scenario path has led so far: a scene object, a component, typed memory (a field,
// an element, a member), a computed value, a vector with parts x, y, z, or nothing (an empty
// reference). Each step goes one segment further; Read and Write act on the end point.
class PathNode {
public:
    enum class What { Null, Object, Component, Memory, Computed, Vector, Children };

    static PathNode Null(std::string where);
    static PathNode OfObject(GameObject* o, std::string where);
    static PathNode OfComponent(Component* c, std::string where);
    static PathNode OfMemory(Cursor c, std::string where);
    static PathNode OfValue(std::function<Value()> get, std::function<bool(const Value&)> set, std::string where);
    static PathNode OfVector(std::function<Vec3()> get, std::function<void(Vec3)> set, std::string where);

    PathNode Member(const std::string& name) const;  // .name
    PathNode Index(long i) const;                    // [i]
    PathNode Key(float x, float y) const;            // [x,y]

    // A reference held in memory leads to its object or component; anything else is itself.
    PathNode Target() const;

    Value Read() const;
    void Write(const Value& v) const;

    What kind() const { return what; }
    GameObject* object() const { return obj; }
    Component* component() const { return comp; }
    const std::string& where() const { return path; }

private:
    PathNode(What k, std::string where) : what(k), path(std::move(where)) {}
    PathNode ObjectMember(const std::string& name, const std::string& at) const;
    PathNode ObjectBuiltIn(const std::string& name, const std::string& at) const;
    PathNode ComponentMember(const std::string& name, const std::string& at) const;
    PathNode MemoryMember(const std::string& name, const std::string& at) const;
    PathNode Field(void* owner, const FieldInfo& f, const std::string& at) const;
    static const OpInfo* Query(Component* c, const std::string& name);
    PathNode Inside(Cursor c, const std::string& at) const;  // memory within this node's memory

    What what;
    std::string path;
    GameObject* obj = nullptr;
    Component* comp = nullptr;
    Cursor memory;
    std::shared_ptr<void> hold;       // a property's copy, written back by commit
    std::function<void()> commit;
    std::function<Value()> get;
    std::function<bool(const Value&)> set;
    std::function<Vec3()> vget;
    std::function<void(Vec3)> vset;
};

}  // namespace engine
