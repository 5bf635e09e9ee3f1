/*
 * Reads, writes, copies and remaps registered fields without knowing their C++ types. A member or
 * static has an address, and its TypeDesc works on it in place. A property goes through a
 * temporary of its type, which the getter fills and the setter takes back. Lookups by name try the
 * class itself before its base.
 */
#include "engine/scene/ClassInfo.h"

#include <nlohmann/json.hpp>

namespace engine {

Value FieldInfo::Get(const void* owner) const {
    if (address) return type->Get(address(const_cast<void*>(owner)));
    auto tmp = type->New();
    getter(owner, tmp.get());
    return type->Get(tmp.get());
}

bool FieldInfo::Set(void* owner, const Value& v) const {
    if (address) return type->Set(address(owner), v);
    // The temporary starts from the current value, so whatever the type's Set leaves alone is
    // kept. If the type refuses the value, the setter never runs.
    auto tmp = type->New();
    getter(owner, tmp.get());
    if (!type->Set(tmp.get(), v)) return false;
    setter(owner, tmp.get());
    return true;
}

void FieldInfo::Read(void* owner, const nlohmann::json& j, RefResolver& refs) const {
    if (address) {
        type->Read(address(owner), j, refs);
        return;
    }
    auto tmp = type->New();
    type->Read(tmp.get(), j, refs);
    // References in a property resolve later; set it once they have.
    if (type->kind == Kind::ObjectRef || type->kind == Kind::ComponentRef || type->kind == Kind::List ||
        type->kind == Kind::Struct) {
        auto setter_ = setter;
        // The lambda holds its own copies of the setter and of the handle to the temporary, but
        // owner is a bare pointer that must still be valid when the deferred call runs.
        refs.Defer([setter_, owner, tmp] { setter_(owner, tmp.get()); });
    } else {
        setter(owner, tmp.get());
    }
}

void FieldInfo::Copy(void* dst, const void* src) const {
    // A static is one value shared by all instances, so there is nothing to copy per object.
    if (isStatic) return;
    if (address) {
        type->Copy(address(dst), address(const_cast<void*>(src)));
        return;
    }
    auto tmp = type->New();
    getter(src, tmp.get());
    setter(dst, tmp.get());
}

void FieldInfo::Remap(void* owner, const RemapTable& t) const {
    if (isStatic) return;
    if (address) {
        type->Remap(address(owner), t);
        return;
    }
    auto tmp = type->New();
    getter(owner, tmp.get());
    type->Remap(tmp.get(), t);
    setter(owner, tmp.get());
}

Cursor FieldInfo::At(void* owner) const {
    if (!address) return {};
    return {address(owner), type};
}

const FieldInfo* ClassInfo::FindField(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return base ? base->FindField(n) : nullptr;
}

const OpInfo* ClassInfo::FindOp(std::string_view n, size_t argc) const {
    // An exact argument count wins. Otherwise a matching name here is returned before the base is
    // asked, so the result may take a different number of arguments than argc.
    for (auto& o : ops)
        if (o.name == n && o.args.size() == argc) return &o;
    for (auto& o : ops)
        if (o.name == n) return &o;
    return base ? base->FindOp(n, argc) : nullptr;
}

void ClassInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
    if (base) base->ForEachField(fn);
    for (auto& f : fields) fn(f);
}

}  // namespace engine
