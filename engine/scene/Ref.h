#pragma once
#include <cstddef>
#include <memory>

#include "engine/scene/Object.h"

namespace engine {

// Weak handle to a scene object or component. Reads as empty (null) once the thing it
// points to has been destroyed at the end of a frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* raw) { Reset(raw); }
    template <class U>
    Ref(const std::shared_ptr<U>& p) { Reset(p.get()); }
    template <class U>
    Ref(const Ref<U>& o) { Reset(static_cast<T*>(o.Get())); }

    T* Get() const { return watch.expired() ? nullptr : raw; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    void Reset(T* p = nullptr) {
        raw = p;
        watch.reset();
        if (p) watch = static_cast<const Object*>(p)->weak_from_this();
    }

private:
    T* raw = nullptr;
    std::weak_ptr<const Object> watch;
};

}  // namespace engine
