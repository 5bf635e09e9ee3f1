#pragma once
// Registration helpers: one short function per class lists its fields and operations.
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

struct PointerEventData;

namespace detail {

template <class A>
std::decay_t<A> ArgFromValue(const Value& v) {
    using T = std::decay_t<A>;
    T out{};
    if (!TypeOf<T>()->Set(&out, v)) throw std::invalid_argument("argument of the wrong kind: " + v.ToString());
    return out;
}

template <class R>
Value ResultToValue(R&& r) {
    using T = std::decay_t<R>;
    return TypeOf<T>()->Get(&r);
}

// Calls fn on self, a plain or a const member function, with the arguments converted.
template <class Self, class Fn, class... A, size_t... I>
Value Invoke(Self* self, Fn fn, const std::vector<Value>& args, std::index_sequence<I...>) {
    using R = decltype((self->*fn)(ArgFromValue<A>(args[I])...));
    if constexpr (std::is_void_v<R>) {
        (self->*fn)(ArgFromValue<A>(args[I])...);
        return {};
    } else {
        return ResultToValue((self->*fn)(ArgFromValue<A>(args[I])...));
    }
}

using PointerHook = void (engine::Component::*)(const PointerEventData&);

// Both pointer hooks are still Component's own. A hook redeclared non-public is
// inaccessible here, which also means a derived class declared it.
template <class T>
concept InheritsPointerHooks = requires {
    requires std::is_same_v<decltype(&T::OnPointerDown), PointerHook>;
    requires std::is_same_v<decltype(&T::OnPointerUp), PointerHook>;
};

using FrameHook = void (engine::Component::*)();

// The frame hook is still Component's own, which does nothing.
template <class T>
concept InheritsUpdate = requires { requires std::is_same_v<decltype(&T::Update), FrameHook>; };
template <class T>
concept InheritsFixedUpdate = requires { requires std::is_same_v<decltype(&T::FixedUpdate), FrameHook>; };

}  // namespace detail

template <class T>
class TypeRegistry::Builder {
public:
    explicit Builder(ClassInfo* i) : info(i) {}

    template <class M>
    Builder& Field(const std::string& name, M T::*member) {
        FieldInfo f;
        f.name = name;
        f.type = TypeOf<M>();
        f.address = [member](void* o) -> void* { return &(static_cast<T*>(o)->*member); };
        info->fields.push_back(std::move(f));
        return *this;
    }

    // A field whose setter has an effect (a collider resizing its shape, say).
    template <class V>
    Builder& Property(const std::string& name, V (T::*get)() const, void (T::*set)(V)) {
        using D = std::decay_t<V>;
        FieldInfo f;
        f.name = name;
        f.type = TypeOf<D>();
        f.getter = [get](const void* o, void* out) { *static_cast<D*>(out) = (static_cast<const T*>(o)->*get)(); };
        f.setter = [set](void* o, const void* in) { (static_cast<T*>(o)->*set)(*static_cast<const D*>(in)); };
        info->fields.push_back(std::move(f));
        return *this;
    }
    template <class V>
    Builder& Property(const std::string& name, V (T::*get)() const, void (T::*set)(const V&)) {
        using D = std::decay_t<V>;
        FieldInfo f;
        f.name = name;
        f.type = TypeOf<D>();
        f.getter = [get](const void* o, void* out) { *static_cast<D*>(out) = (static_cast<const T*>(o)->*get)(); };
        f.setter = [set](void* o, const void* in) { (static_cast<T*>(o)->*set)(*static_cast<const D*>(in)); };
        info->fields.push_back(std::move(f));
        return *this;
    }

    template <class V>
    Builder& Static(const std::string& name, V* where) {
        FieldInfo f;
        f.name = name;
        f.type = TypeOf<V>();
        f.isStatic = true;
        f.address = [where](void*) -> void* { return where; };
        info->fields.push_back(std::move(f));
        return *this;
    }

    // The registry slot of a manager class; also readable as a static field.
    Builder& Slot(const std::string& name, Ref<T>* where) {
        static_cast<ComponentInfo*>(info)->slot = [where]() -> engine::Component* { return where->Get(); };
        return Static(name, where);
    }

    template <class R, class... A>
    Builder& Op(const std::string& name, R (T::*fn)(A...)) {
        return AddOp<T, A...>(name, fn);
    }
    // A query: an operation that only reads (isPlaying, say).
    template <class R, class... A>
    Builder& Op(const std::string& name, R (T::*fn)(A...) const) {
        AddOp<const T, A...>(name, fn);
        info->ops.back().query = sizeof...(A) == 0 && !std::is_void_v<R>;
        return *this;
    }

    // Start steps of this class run after those with a lower order.
    Builder& Order(int executionOrder) {
        static_cast<ComponentInfo*>(info)->executionOrder = executionOrder;
        return *this;
    }

    // Inherit the fields and operations registered for a base class.
    template <class B>
    Builder& Base() {
        info->base = TypeRegistry::Get().InfoOf<B>();
        if (auto* ci = dynamic_cast<ComponentInfo*>(info)) {
            if (auto* bi = dynamic_cast<const ComponentInfo*>(info->base)) ci->executionOrder = bi->executionOrder;
        }
        return *this;
    }

private:
    template <class Self, class... A, class Fn>
    Builder& AddOp(const std::string& name, Fn fn) {
        OpInfo op;
        op.name = name;
        op.args = {TypeOf<std::decay_t<A>>()...};
        op.invoke = [fn](void* o, const std::vector<Value>& args) {
            if (args.size() != sizeof...(A)) throw std::invalid_argument("wrong number of arguments");
            return detail::Invoke<Self, Fn, A...>(static_cast<Self*>(o), fn, args, std::index_sequence_for<A...>{});
        };
        info->ops.push_back(std::move(op));
        return *this;
    }

    ClassInfo* info;
};

template <class T>
TypeRegistry::Builder<T> TypeRegistry::Component(const std::string& name) {
    auto info = std::make_unique<ComponentInfo>(name);
    info->factory = [] { return std::static_pointer_cast<engine::Component>(std::make_shared<T>()); };
    info->isInstance = [](const engine::Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    info->receivesPointer = !detail::InheritsPointerHooks<T>;
    info->hasUpdate = !detail::InheritsUpdate<T>;
    info->hasFixedUpdate = !detail::InheritsFixedUpdate<T>;
    return Builder<T>(Add(std::move(info), std::type_index(typeid(T))));
}

template <class T>
TypeRegistry::Builder<T> TypeRegistry::Struct(const std::string& name) {
    return Builder<T>(Add(std::make_unique<ClassInfo>(name), std::type_index(typeid(T))));
}

template <class E>
void RegisterEnum(std::vector<std::string> names) {
    EnumNames<E>::names = std::move(names);
}

}  // namespace engine
