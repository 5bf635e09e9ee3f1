/*
 * Converts a loosely typed value to whatever its reader asks for, without throwing on a mismatch:
 * the wrong kind gives 0, an empty string or a null pointer. References are resolved through Get()
 * at each call, so an answer can change once a target is gone. ToString relies on IsNull and
 * AsObject to turn references into names.
 */
#include "engine/scene/Value.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/GameObject.h"

namespace engine {

bool Value::IsNull() const {
    if (std::holds_alternative<std::monostate>(v)) return true;
    if (IsObject()) return std::get<Ref<GameObject>>(v).Get() == nullptr;
    if (IsComponent()) return std::get<Ref<Component>>(v).Get() == nullptr;
    return false;
}

bool Value::AsBool() const {
    if (IsBool()) return std::get<bool>(v);
    if (IsNumber()) return std::get<double>(v) != 0;
    // Text counts as true even when empty; a reference does while its target lives.
    return !IsNull();
}

double Value::AsNumber() const {
    if (IsNumber()) return std::get<double>(v);
    if (IsBool()) return std::get<bool>(v) ? 1 : 0;
    return 0;
}

const std::string& Value::AsString() const {
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    return IsString() ? std::get<std::string>(v) : empty;
}

GameObject* Value::AsObject() const {
    if (IsObject()) return std::get<Ref<GameObject>>(v).Get();
    if (auto* c = AsComponent()) return c->gameObject();
    return nullptr;
}

Component* Value::AsComponent() const {
    return IsComponent() ? std::get<Ref<Component>>(v).Get() : nullptr;
}

std::string Value::ToString() const {
    if (IsNull()) return "null";
    if (IsBool()) return std::get<bool>(v) ? "true" : "false";
    if (IsNumber()) {
        double d = std::get<double>(v);
        // Whole numbers below 1e15 print in full: 1234567 stays as it is, where %.6g would give
        // 1.23457e+06.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.0f", d);
            return buf;
        }
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.6g", d);
        return buf;
    }
    if (IsString()) return "\"" + std::get<std::string>(v) + "\"";
    if (auto* o = AsObject()) return o->name;
    return "null";
}

}  // namespace engine
