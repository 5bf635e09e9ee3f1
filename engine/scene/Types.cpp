/*
 * Fills typed memory from authored JSON and from run-time Values. Read throws a DataError when the
 * JSON has the wrong form, while Set answers false. A thrown error carries only the path known at
 * that depth, and the enclosing readers put their own part in front as it passes: ".x" becomes
 * "[2].x", then ".points[2].x". References are only parsed during Read; finding the object or
 * component is queued through RefResolver::Defer, so the memory being filled must stay where it is
 * until the queued work has run.
 */
#include "engine/scene/Types.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

using nlohmann::json;

std::string JsonTypeName(const json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "a boolean";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a text";
    if (j.is_array()) return "a list";
    return "an object";
}

// Gives the bare class name, so engine::Text becomes "Text". If demangling fails, the raw name is
// used instead. The demangled buffer comes from malloc, hence the free, which also accepts null.
std::string ComponentTypeName(const std::type_info& t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string n = status == 0 && d ? d : t.name();
    std::free(d);
    auto pos = n.rfind("::");
    return pos == std::string::npos ? n : n.substr(pos + 2);
}

DataError OutOfRange(const json& number) { return DataError("", "the number " + number.dump() + " is out of range"); }

// TypeRegistry.h includes Types.h, so the templates there reach the registry through this function
// instead of including it back.
const ClassInfo* FindClassInfo(const std::type_info& t) { return TypeRegistry::Get().FindByType(t); }

void BoolDesc::Read(void* d, const json& j, RefResolver&) const {
    if (!j.is_boolean()) throw DataError("", "expected true or false, found " + JsonTypeName(j));
    *static_cast<bool*>(d) = j.get<bool>();
}

// Looser than Read: a number is accepted here, but not in authored data.
bool BoolDesc::Set(void* p, const Value& v) const {
    if (!v.IsBool() && !v.IsNumber()) return false;
    *static_cast<bool*>(p) = v.AsBool();
    return true;
}

void StringDesc::Read(void* d, const json& j, RefResolver&) const {
    if (!j.is_string()) throw DataError("", "expected a text, found " + JsonTypeName(j));
    *static_cast<std::string*>(d) = j.get<std::string>();
}

bool StringDesc::Set(void* p, const Value& v) const {
    if (v.IsString()) *static_cast<std::string*>(p) = v.AsString();
    else if (v.IsNumber()) *static_cast<std::string*>(p) = v.ToString();
    else return false;
    return true;
}

void ValueDesc::Read(void* d, const json& j, RefResolver&) const {
    auto* out = static_cast<Value*>(d);
    if (j.is_null()) *out = Value();
    else if (j.is_boolean()) *out = Value(j.get<bool>());
    else if (j.is_number()) *out = Value(j.get<double>());
    else if (j.is_string()) *out = Value(j.get<std::string>());
    else throw DataError("", "expected a number, true, false, a text or null");
}

namespace {

float JsonFloat(const json& j) {
    if (!JsonFitsIn<float>(j)) throw OutOfRange(j);
    return j.get<float>();
}

// Writes into n consecutive floats starting at out, so the members behind it must lie side by side
// in the order of names. A list fills from the front and may stop after minCount entries; an
// object may name any subset. What is not given keeps its old value: reading [1, 2] into a Vec3
// leaves z alone. Values stored before an error stay stored.
void ReadFloats(const json& j, float* out, const char* const* names, size_t n, size_t minCount) {
    if (j.is_array()) {
        if (j.size() < minCount || j.size() > n)
            throw DataError("", "expected " + std::to_string(minCount) + " to " + std::to_string(n) + " numbers");
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) throw DataError("", "expected numbers in the list");
            out[i] = JsonFloat(j[i]);
        }
        return;
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            size_t k = 0;
            while (k < n && it.key() != names[k]) ++k;
            if (k == n) throw DataError("." + it.key(), "unknown member");
            if (!it->is_number()) throw DataError("." + it.key(), "expected a number");
            // JsonFloat does not know which member it reads, so its error is thrown again with the
            // member's name.
            try {
                out[k] = JsonFloat(*it);
            } catch (const DataError& e) {
                throw DataError("." + it.key(), e.what());
            }
        }
        return;
    }
    throw DataError("", "expected a list of numbers, found " + JsonTypeName(j));
}

Cursor FloatMember(float* base, const char* const* names, size_t n, std::string_view m) {
    for (size_t i = 0; i < n; ++i)
        if (m == names[i]) return {base + i, TypeOf<float>()};
    return {};
}

const char* const kXyz[] = {"x", "y", "z"};
const char* const kRgba[] = {"r", "g", "b", "a"};

// The value of one hex digit in either case, or -1 for any other character.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "@Path:Graphic" names a Text too: a registered class or any of its bases.
bool IsOfType(const ClassInfo* info, const std::string& type) {
    // A null info, from a class that is not registered, matches nothing.
    for (; info; info = info->base)
        if (info->name == type) return true;
    return false;
}

// Splits "@Path/To/Object:Type" into path and type.
std::pair<std::string, std::string> SplitRef(const json& j) {
    if (!j.is_string()) throw DataError("", "expected a reference \"@Path\", found " + JsonTypeName(j));
    std::string s = j.get<std::string>();
    if (s.empty() || s[0] != '@') throw DataError("", "a reference starts with @");
    s = s.substr(1);
    // The last colon divides the two, so a path may itself hold colons if a type follows:
    // "@A:B:Text" gives "A:B" and "Text". "@Door" gives "Door" and an empty type.
    auto colon = s.rfind(':');
    if (colon == std::string::npos) return {s, ""};
    return {s.substr(0, colon), s.substr(colon + 1)};
}

// Splits "HingeJoint2D[1]", the second component of that type, into name and index.
std::pair<std::string, size_t> SplitIndex(const std::string& type) {
    const auto open = type.find('[');
    // The search comes first, so back() is not reached for an empty type.
    if (open == std::string::npos || type.back() != ']') return {type, 0};
    // In "HingeJoint2D[1]" the bracket is at 12 and the size is 15, so one character is taken from
    // 13: "1".
    const std::string digits = type.substr(open + 1, type.size() - open - 2);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        throw DataError("", "a component index is written Type[n]");
    return {type.substr(0, open), size_t(std::stoul(digits))};
}

}  // namespace

void Vec2Desc::Read(void* d, const json& j, RefResolver&) const {
    ReadFloats(j, &static_cast<Vec2*>(d)->x, kXyz, 2, 2);
}
Cursor Vec2Desc::Member(void* p, std::string_view n) const { return FloatMember(&static_cast<Vec2*>(p)->x, kXyz, 2, n); }

// Two numbers are enough in a list, which lets a 2D position leave the depth as it was.
void Vec3Desc::Read(void* d, const json& j, RefResolver&) const {
    ReadFloats(j, &static_cast<Vec3*>(d)->x, kXyz, 3, 2);
}
Cursor Vec3Desc::Member(void* p, std::string_view n) const { return FloatMember(&static_cast<Vec3*>(p)->x, kXyz, 3, n); }

void ColorDesc::Read(void* d, const json& j, RefResolver&) const {
    auto* c = static_cast<Color*>(d);
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) throw DataError("", "a colour is written #rrggbb or #rrggbbaa");
        float* ch = &c->r;
        c->a = 1;
        // Takes two digits per channel, starting after the first character. "#ff8000" gives r =
        // 255/255, g = 128/255 and b = 0, and alpha keeps the 1 set above; nine characters replace
        // it too. Both accepted lengths are odd, so s[i + 1] exists on each pass.
        for (size_t i = 1, k = 0; i + 1 < s.size() + 1 && i < s.size(); i += 2, ++k) {
            int hi = Hex(s[i]), lo = Hex(s[i + 1]);
            if (hi < 0 || lo < 0) throw DataError("", "a colour is written #rrggbb or #rrggbbaa");
            ch[k] = float(hi * 16 + lo) / 255.f;
        }
        return;
    }
    // Set before reading, so a list of three numbers, or an object without "a", gives an opaque
    // colour.
    c->a = 1;
    ReadFloats(j, &c->r, kRgba, 4, 3);
}
Cursor ColorDesc::Member(void* p, std::string_view n) const { return FloatMember(&static_cast<Color*>(p)->r, kRgba, 4, n); }

// The bare number 30 turns about z, but the list [30] sets x. Angles that are not given keep what
// a new Vec3 holds, not the old rotation, because the whole quaternion is replaced.
void QuatDesc::Read(void* d, const json& j, RefResolver&) const {
    Vec3 e;
    if (j.is_number()) e.z = JsonFloat(j);  // a single number: rotation about z
    else ReadFloats(j, &e.x, kXyz, 3, 1);
    *static_cast<Quat*>(d) = Quat::Euler(e);
}

// Reading a rotation member gives its Euler angle; the cursor points at a scratch value.
Cursor QuatDesc::Member(void* p, std::string_view n) const {
    // One scratch is shared by the whole thread, so the next call here overwrites what an earlier
    // cursor shows. Writing through the cursor does not turn the quaternion.
    thread_local Vec3 scratch;
    scratch = static_cast<Quat*>(p)->EulerAngles();
    if (n == "z") scratch.z = static_cast<Quat*>(p)->ZAngle();
    return FloatMember(&scratch.x, kXyz, 3, n);
}

// Null clears the reference at once; a path is looked up later. The queued function keeps the raw
// address of the field and a reference to the resolver, so both must outlive it. A ":Type" suffix
// is accepted but has no effect here.
void ObjectRefDesc::Read(void* d, const json& j, RefResolver& refs) const {
    auto* out = static_cast<Ref<GameObject>*>(d);
    if (j.is_null()) { out->Reset(); return; }
    auto [path, type] = SplitRef(j);
    refs.Defer([out, path = path, &refs] {
        GameObject* o = refs.ResolveObject(path);
        if (!o) throw DataError("", "no object at \"" + path + "\"");
        out->Reset(o);
    });
}

// A target outside the copied tree is not in the table, so the copy goes on pointing at the same
// object as the original.
void ObjectRefDesc::Remap(void* p, const RemapTable& t) const {
    auto* r = static_cast<Ref<GameObject>*>(p);
    if (auto* copy = t.Find(r->Get())) r->Reset(copy);
}

bool ObjectRefDesc::Set(void* p, const Value& v) const {
    auto* r = static_cast<Ref<GameObject>*>(p);
    if (v.IsNull()) { r->Reset(); return true; }
    GameObject* o = v.AsObject();
    if (!o) return false;
    r->Reset(o);
    return true;
}

// Queued like an object reference, then walks the object's components. "@Door:HingeJoint2D[1]"
// passes over the first component of that type or derived from it and tries the second. Without a
// type, the first component that the field can hold is taken.
void ComponentRefBase::Read(void* d, const json& j, RefResolver& refs) const {
    if (j.is_null()) { SetRaw(d, nullptr); return; }
    auto [path, type] = SplitRef(j);
    const auto [typeName, index] = SplitIndex(type);
    refs.Defer([this, d, path = path, typeName = typeName, index = index, &refs] {
        GameObject* o = refs.ResolveObject(path);
        if (!o) throw DataError("", "no object at \"" + path + "\"");
        size_t skip = index;
        for (auto& c : o->Components()) {
            if (!typeName.empty() && !IsOfType(c->info(), typeName)) continue;
            if (skip > 0) {
                --skip;
                continue;
            }
            // SetRaw refuses a component of the wrong C++ type, and the search then goes on to the
            // next one.
            if (SetRaw(d, c.get())) return;
        }
        throw DataError("", "\"" + path + "\" has no component " + (typeName.empty() ? name : typeName) +
                                (index ? "[" + std::to_string(index) + "]" : "") + " of the type this field needs");
    });
}

// An unset reference, or one leading out of the copied tree, stays as it is.
void ComponentRefBase::Remap(void* p, const RemapTable& t) const {
    if (auto* copy = t.Find(GetRaw(p))) SetRaw(p, copy);
}

Value ComponentRefBase::Get(const void* p) const {
    Component* c = GetRaw(p);
    return c ? Value(Ref<Component>(c)) : Value();
}

// Given an object instead of a component, takes its first component that fits the field. A
// component of the wrong type is refused, without trying others on its object.
bool ComponentRefBase::Set(void* p, const Value& v) const {
    if (v.IsNull()) return SetRaw(p, nullptr);
    if (Component* c = v.AsComponent()) return SetRaw(p, c);
    if (GameObject* o = v.AsObject()) {
        for (auto& c : o->Components())
            if (SetRaw(p, c.get())) return true;
    }
    return false;
}

// Fields missing from the record keep their values, and static fields cannot be authored. A json
// object is walked in key order, not in the order written, so a setter must not count on another
// field being set first. An error leaves the fields read before it changed.
void ReadStructFields(const ClassInfo* info, void* owner, const json& j, RefResolver& refs) {
    if (!info) throw DataError("", "this record type is not registered");
    if (!j.is_object()) throw DataError("", "expected a record {...}, found " + JsonTypeName(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo* f = info->FindField(it.key());
        if (!f || f->isStatic) throw DataError("." + it.key(), "unknown field of " + info->name);
        try {
            f->Read(owner, *it, refs);
        } catch (DataError& e) {
            throw DataError("." + it.key() + e.field, e.what());
        }
    }
}

}  // namespace engine
