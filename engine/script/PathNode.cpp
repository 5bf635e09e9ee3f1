/*
 * Follows a scenario path through live objects, one segment per call, and reads or writes where it
 * ends. A step returns a new node and leaves the old one as it was; Member sends the name to the
 * lookup for the node's kind. Values that are not plain memory are carried as getter and setter
 * functions, while a property travels as a temporary copy with a commit function that stores it
 * back. Nodes hold raw pointers, so resolve a path again rather than keep a node past the life of
 * its object.
 */
#include "engine/script/PathNode.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/script/ScriptError.h"
#include "engine/script/ScriptValue.h"

namespace engine {

namespace {

// Kinds made of parts, which Read and Write refuse as a whole; a path has to go one step further,
// to a member or element.
bool IsComposite(engine::Kind k) {
    using engine::Kind;
    return k == Kind::List || k == Kind::Map || k == Kind::Struct || k == Kind::Vec2 || k == Kind::Vec3 ||
           k == Kind::Color || k == Kind::Quat;
}

// Takes x and y from EulerAngles but z from ZAngle. Object rotations and rotations in memory both
// read through here, so their parts agree.
Vec3 EulerWithZ(Quat q) {
    Vec3 e = q.EulerAngles();
    e.z = q.ZAngle();
    return e;
}

bool BoolOf(const Value& v, const std::string& at) {
    if (!v.IsBool()) throw ScriptError(at + " takes true or false, not " + v.ToString());
    return v.AsBool();
}

std::string TextOf(const Value& v, const std::string& at) {
    if (!v.IsString()) throw ScriptError(at + " takes a text, not " + v.ToString());
    return v.AsString();
}

}  // namespace

PathNode PathNode::Null(std::string where) { return PathNode(What::Null, std::move(where)); }

// A null pointer becomes a Null node instead of an error, so a path may end at an empty reference
// and read as null. The error comes from Member if the path goes on.
PathNode PathNode::OfObject(GameObject* o, std::string where) {
    if (!o) return Null(std::move(where));
    PathNode n(What::Object, std::move(where));
    n.obj = o;
    return n;
}

PathNode PathNode::OfComponent(Component* c, std::string where) {
    if (!c) return Null(std::move(where));
    PathNode n(What::Component, std::move(where));
    n.comp = c;
    // The owner is stored too, so that names the component lacks can be looked up on its object.
    n.obj = c->gameObject();
    return n;
}

PathNode PathNode::OfMemory(Cursor c, std::string where) {
    PathNode n(What::Memory, std::move(where));
    n.memory = c;
    return n;
}

// An empty s makes the node read-only, since Write tests it before the call. A setter must throw
// to refuse a value, because Write does not look at the bool it returns.
PathNode PathNode::OfValue(std::function<Value()> g, std::function<bool(const Value&)> s, std::string where) {
    PathNode n(What::Computed, std::move(where));
    n.get = std::move(g);
    n.set = std::move(s);
    return n;
}

PathNode PathNode::OfVector(std::function<Vec3()> g, std::function<void(Vec3)> s, std::string where) {
    PathNode n(What::Vector, std::move(where));
    n.vget = std::move(g);
    n.vset = std::move(s);
    return n;
}

PathNode PathNode::Member(const std::string& name) const {
    const std::string at = path + "." + name;
    switch (what) {
        case What::Null: throw ScriptError(path + " is null, so it has no " + name);
        case What::Object: return ObjectMember(name, at);
        case What::Component: return ComponentMember(name, at);
        case What::Memory: return MemoryMember(name, at);
        case What::Vector: {
            int axis = name == "x" ? 0 : name == "y" ? 1 : name == "z" ? 2 : -1;
            if (axis < 0) throw ScriptError(path + " has parts x, y and z, not " + name);
            auto g = vget;
            auto s = vset;
            return OfValue([g, axis] { Vec3 v = g(); return Value((&v.x)[axis]); },
                           [g, s, axis, at](const Value& val) {
                               // Setting one axis reads, changes and writes the whole vector: with
                               // (1, 2, 3), setting y to 5 passes (1, 5, 3) to the setter. The
                               // vector is fetched at write time, so the other two parts are
                               // current.
                               Vec3 v = g();
                               (&v.x)[axis] = ScriptValue::NumberAs<float>(val, at);
                               s(v);
                               return true;
                           },
                           at);
        }
        case What::Children:
        case What::Computed: break;
    }
    throw ScriptError(path + " has no member " + name);
}

// A query operation of the component (isPlaying), read like a field.
const OpInfo* PathNode::Query(Component* c, const std::string& name) {
    // Reading a path must not run an operation that takes arguments or is not marked as a query,
    // so both are checked after the lookup.
    const OpInfo* op = c->info() ? c->info()->FindOp(name, 0) : nullptr;
    return op && op->query && op->args.empty() ? op : nullptr;
}

// The first match wins: child and count, then a component by name, then the built-in properties,
// then a field or query of the components in order. A component field called tag is thus hidden by
// the object's own and has to be reached through its component.
PathNode PathNode::ObjectMember(const std::string& name, const std::string& at) const {
    if (name == "child") {
        PathNode n(What::Children, at);
        n.obj = obj;
        return n;
    }
    if (name == "count") {
        GameObject* o = obj;
        return OfValue([o] { return Value(double(o->transform()->childCount())); }, {}, at);
    }
    if (Component* c = obj->FindComponent(name)) return OfComponent(c, at);
    PathNode builtIn = ObjectBuiltIn(name, at);
    if (builtIn.kind() != What::Null) return builtIn;
    for (auto& c : obj->Components()) {
        if (c->IsRemoved() || !c->info()) continue;
        if (const FieldInfo* f = c->info()->FindField(name)) return Field(c.get(), *f, at);
        if (const OpInfo* q = Query(c.get(), name)) return OfValue([c = c.get(), q] { return q->invoke(c, {}); }, {}, at);
    }
    throw ScriptError(path + " (" + obj->Path() + ") has no property, component or component field " + name);
}

// The built-in properties of a scene object; a Null node when name is none of them.
PathNode PathNode::ObjectBuiltIn(const std::string& name, const std::string& at) const {
    GameObject* o = obj;
    Transform* t = o->transform();
    if (name == "active")
        return OfValue([o] { return Value(o->activeSelf()); },
                       [o, at](const Value& v) { o->SetActive(BoolOf(v, at)); return true; }, at);
    if (name == "activeInHierarchy") return OfValue([o] { return Value(o->activeInHierarchy()); }, {}, at);
    if (name == "name")
        return OfValue([o] { return Value(o->name); },
                       [o, at](const Value& v) { o->name = TextOf(v, at); return true; }, at);
    if (name == "tag")
        return OfValue([o] { return Value(o->tag); },
                       [o, at](const Value& v) { o->tag = TextOf(v, at); return true; }, at);
    if (name == "layer")
        return OfValue([o] { return Value(o->layer); },
                       [o, at](const Value& v) { o->SetLayer(ScriptValue::NumberAs<int>(v, at)); return true; }, at);
    if (name == "position") return OfVector([t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, at);
    if (name == "localPosition")
        return OfVector([t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, at);
    if (name == "localScale")
        return OfVector([t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, at);
    if (name == "rotation")
        return OfVector([t] { return EulerWithZ(t->rotation()); }, [t](Vec3 e) { t->SetRotation(Quat::Euler(e)); }, at);
    if (name == "localRotation")
        return OfVector([t] { return EulerWithZ(t->localRotation()); },
                        [t](Vec3 e) { t->SetLocalRotation(Quat::Euler(e)); }, at);
    // The name stands for the first component that is neither removed nor the transform. That node
    // gets path rather than at, because Member appends the name itself. With no such component the
    // result is Null.
    if (name == "enabled")
        for (auto& c : o->Components())
            if (c.get() != t && !c->IsRemoved()) return OfComponent(c.get(), path).Member("enabled");
    return Null(at);
}

// The component's own field or query comes first, and what it lacks is sought on its object. A
// field named count is therefore found before the number of children.
PathNode PathNode::ComponentMember(const std::string& name, const std::string& at) const {
    if (comp->info())
        if (const FieldInfo* f = comp->info()->FindField(name)) return Field(comp, *f, at);
    Component* c = comp;
    if (const OpInfo* q = Query(c, name)) return OfValue([c, q] { return q->invoke(c, {}); }, {}, at);
    if (name == "enabled")
        return OfValue([c] { return Value(c->enabled()); },
                       [c, at](const Value& v) { c->SetEnabled(BoolOf(v, at)); return true; }, at);
    if (name == "gameObject") return OfObject(obj, at);
    return ObjectMember(name, at);
}

PathNode PathNode::Field(void* owner, const FieldInfo& f, const std::string& at) const {
    // Plain fields and statics are addressed directly, so a write takes effect at once and needs
    // no commit.
    if (f.isStatic || !f.IsProperty()) return OfMemory(f.At(owner), at);
    // A property is read into a copy; writing into the copy sets the property.
    PathNode n(What::Memory, at);
    n.hold = f.type->New();
    f.getter(owner, n.hold.get());
    n.memory = {n.hold.get(), f.type};
    const FieldInfo* field = &f;
    // commit uses a raw pointer to the copy, which hold keeps alive, so the two must be handed on
    // together. If a property holds (3, 4), writing 7 to its x makes the copy (7, 4), and commit
    // then passes that to the setter.
    void* copy = n.hold.get();
    n.commit = [field, owner, copy] { field->setter(owner, copy); };
    return n;
}

PathNode PathNode::Target() const {
    if (what != What::Memory) return *this;
    if (memory.type->kind != engine::Kind::ObjectRef && memory.type->kind != engine::Kind::ComponentRef) return *this;
    Value v = memory.type->Get(memory.ptr);
    if (memory.type->kind == engine::Kind::ComponentRef) return OfComponent(v.AsComponent(), path);
    return OfObject(v.AsObject(), path);
}

// Without hold the cursor could point into a freed copy, and without commit a write to a part
// would change the copy but not the property.
PathNode PathNode::Inside(Cursor c, const std::string& at) const {
    PathNode n = OfMemory(c, at);
    n.hold = hold;
    n.commit = commit;
    return n;
}

PathNode PathNode::MemoryMember(const std::string& name, const std::string& at) const {
    const TypeDesc* type = memory.type;
    // References are followed before any other lookup, so a path runs straight through them; an
    // empty one ends in the Null case of Member, which throws.
    if (type->kind == engine::Kind::ObjectRef || type->kind == engine::Kind::ComponentRef) return Target().Member(name);
    if (name == "count" && (type->kind == engine::Kind::List || type->kind == engine::Kind::Map)) {
        // Counted now, so the lambda needs no pointer into memory that hold may release.
        size_t count = type->Count(memory.ptr);
        return OfValue([count] { return Value(double(count)); }, {}, at);
    }
    if (type->kind == engine::Kind::Quat) {
        // Parts of a rotation are Euler degrees; writing one rebuilds the rotation.
        auto* q = static_cast<Quat*>(memory.ptr);
        // The lambdas do not use h in their bodies; capturing it keeps a property's copy alive
        // while q points into it.
        auto h = hold;
        auto done = commit;
        return OfVector([q, h] { return EulerWithZ(*q); },
                        [q, h, done](Vec3 e) {
                            *q = Quat::Euler(e);
                            if (done) done();
                        },
                        path)
            .Member(name);
    }
    if (Cursor c = type->Member(memory.ptr, name)) return Inside(c, at);
    throw ScriptError(path + " (a " + type->name + ") has no member " + name);
}

PathNode PathNode::Index(long i) const {
    const std::string at = path + "[" + std::to_string(i) + "]";
    if (what == What::Children) {
        // The sign is tested before the cast, because -1 as a size_t would be a huge index.
        Transform* child = i >= 0 ? obj->transform()->GetChild(size_t(i)) : nullptr;
        if (!child)
            throw ScriptError(at + ": " + obj->Path() + " has " + std::to_string(obj->transform()->childCount()) +
                              " children");
        return OfObject(child->gameObject(), at);
    }
    if (what != What::Memory || memory.type->kind != engine::Kind::List) throw ScriptError(path + " is not a list");
    Cursor c = i >= 0 ? memory.type->At(memory.ptr, size_t(i)) : Cursor{};
    if (!c) throw ScriptError(at + " is out of range: the list has " + std::to_string(memory.type->Count(memory.ptr)));
    return Inside(c, at);
}

PathNode PathNode::Key(float x, float y) const {
    const std::string at = path + "[" + Value(x).ToString() + "," + Value(y).ToString() + "]";
    if (what != What::Memory || memory.type->kind != engine::Kind::Map)
        throw ScriptError(path + " is not a map keyed by grid position");
    Cursor c = memory.type->AtKey(memory.ptr, x, y);
    // A key that is not in the map gives a Null node, which reads as null, whereas an index beyond
    // a list throws.
    return c ? Inside(c, at) : Null(at);
}

Value PathNode::Read() const {
    switch (what) {
        case What::Null: return {};
        case What::Object: return Value(Ref<GameObject>(obj));
        case What::Component: return Value(Ref<Component>(comp));
        case What::Computed: return get();
        case What::Memory:
            if (IsComposite(memory.type->kind))
                throw ScriptError(path + " is a " + memory.type->name + ", not a single value");
            return memory.type->Get(memory.ptr);
        case What::Vector: throw ScriptError(path + " has parts x, y and z: read one of them");
        case What::Children: throw ScriptError(path + " needs an index: child[0]");
    }
    return {};
}

// Writable end points are computed values with a setter and single values in memory. Objects,
// components, whole vectors and null are refused.
void PathNode::Write(const Value& v) const {
    if (what == What::Computed && set) {
        set(v);
        return;
    }
    if (what != What::Memory || IsComposite(memory.type->kind)) throw ScriptError(path + " cannot be written");
    if (!memory.type->Set(memory.ptr, v))
        throw ScriptError(path + " (a " + memory.type->name + ") cannot take " + v.ToString());
    // Comes after Set has succeeded, so a refused value does not reach the property's setter.
    if (commit) commit();
}

}  // namespace engine
