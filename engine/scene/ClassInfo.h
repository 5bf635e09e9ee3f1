#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/TypeDesc.h"

namespace engine {

class Component;

// One registered field of a class: a plain member (with an address), a property (getter
// and setter, where setting has an effect) or a static.
struct FieldInfo {
    std::string name;
    const TypeDesc* type = nullptr;
    bool isStatic = false;
    std::function<void*(void* owner)> address;                // members and statics
    std::function<void(const void* owner, void* out)> getter;  // properties
    std::function<void(void* owner, const void* in)> setter;   // properties

    bool IsProperty() const { return !address; }
    Value Get(const void* owner) const;
    bool Set(void* owner, const Value& v) const;
    void Read(void* owner, const nlohmann::json& j, RefResolver& refs) const;
    void Copy(void* dst, const void* src) const;
    void Remap(void* owner, const RemapTable& t) const;
    Cursor At(void* owner) const;  // empty for properties
};

// A public operation callable by name: from buttons in scene data and from scenarios.
struct OpInfo {
    std::string name;
    std::vector<const TypeDesc*> args;
    std::function<Value(void* owner, const std::vector<Value>& args)> invoke;
    // A const operation without arguments that returns something (isPlaying): it can be read
    // like a field.
    bool query = false;
};

// A registered class (component or plain record) with its fields and operations.
class ClassInfo {
public:
    explicit ClassInfo(std::string n) : name(std::move(n)) {}
    virtual ~ClassInfo() = default;

    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    const ClassInfo* base = nullptr;

    const FieldInfo* FindField(std::string_view n) const;
    const OpInfo* FindOp(std::string_view n, size_t argc) const;
    // Every field, base class first.
    void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;
};

class ComponentInfo : public ClassInfo {
public:
    using ClassInfo::ClassInfo;
    std::function<std::shared_ptr<Component>()> factory;
    std::function<bool(const Component*)> isInstance;
    // The class has its own OnPointerDown or OnPointerUp: the event system delivers to it.
    bool receivesPointer = false;
    // The class has its own Update or FixedUpdate: the frame loop calls it.
    bool hasUpdate = true, hasFixedUpdate = true;
    // Start steps run by ascending order, then in scene order.
    int executionOrder = 0;
    // The registry slot: the one instance of a manager class, if the class has one.
    std::function<Component*()> slot;
};

}  // namespace engine
