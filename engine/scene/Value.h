#pragma once
#include <string>
#include <variant>

#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class Component;

// A loosely typed value: what a field reads as, what an operation takes, what the
// scenario runner compares.
struct Value {
    std::variant<std::monostate, bool, double, std::string, Ref<GameObject>, Ref<Component>> v;

    Value() = default;
    Value(bool b) : v(b) {}
    Value(int i) : v(static_cast<double>(i)) {}
    Value(long long i) : v(static_cast<double>(i)) {}
    Value(float f) : v(static_cast<double>(f)) {}
    Value(double d) : v(d) {}
    Value(const char* s) : v(std::string(s)) {}
    Value(std::string s) : v(std::move(s)) {}
    Value(Ref<GameObject> o) : v(std::move(o)) {}
    Value(Ref<Component> c) : v(std::move(c)) {}

    bool IsNull() const;  // monostate, or a reference whose target is gone
    bool IsBool() const { return std::holds_alternative<bool>(v); }
    bool IsNumber() const { return std::holds_alternative<double>(v); }
    bool IsString() const { return std::holds_alternative<std::string>(v); }
    bool IsObject() const { return std::holds_alternative<Ref<GameObject>>(v); }
    bool IsComponent() const { return std::holds_alternative<Ref<Component>>(v); }

    bool AsBool() const;
    double AsNumber() const;
    const std::string& AsString() const;
    GameObject* AsObject() const;  // a component yields its object
    Component* AsComponent() const;

    // Human-readable form: numbers without trailing zeros, texts quoted, refs as names.
    std::string ToString() const;
};

}  // namespace engine
