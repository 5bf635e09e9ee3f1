#pragma once
#include <memory>

namespace engine {

// Base of everything a Ref<T> can point to. The scene owns objects through shared
// pointers; a Ref only watches, so it reads as empty once the owner lets go.
class Object;
void MarkDestroyPending(Object* o);

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    // Destroy was requested; the object is still readable until the end of the frame.
    bool IsDestroyPending() const { return destroyPending; }

protected:
    friend class Scene;
    friend class GameObject;
    friend void MarkDestroyPending(Object* o);
    bool destroyPending = false;
};

}  // namespace engine
