#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneIndex.h"

namespace engine {

// Owns every object of one scene and carries out the object lifecycle: creation and start
// steps, destruction at the end of the frame, cloning of templates.
class Scene {
public:
    // When false (template stores), objects get no lifecycle: no creation or start steps.
    explicit Scene(bool live = true) : live(live) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new empty object (with its Transform) under parent, or at the root.
    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);

    // Deep copy of a template (from this scene or a template store) under parent. The
    // copy's creation steps run inside the call when it is active in the hierarchy.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                            Transform* parent = nullptr);

    // Takes effect at the end of the frame; until then the object can still be read.
    void Destroy(GameObject* obj);
    void Destroy(Component* c);
    // Takes a component off its object at once (a broken joint): lookups stop finding it,
    // OnDisable and OnDestroy run now, and its memory goes at the end of the frame.
    void RemoveComponentNow(Component* c);

    // Objects created until AwakeLoaded get no lifecycle yet (the scene file is being read).
    void BeginLoad();
    // Runs the creation steps of every loaded object that is active in the hierarchy, in
    // scene order; start steps follow in RunPendingStarts.
    void AwakeLoaded();
    // Start steps that are due: by type execution order, then scene order.
    void RunPendingStarts();
    void EndOfFrame();  // carries out destructions
    void Clear();       // destroys everything at once (scene reload, shutdown)

    // Every live object, in scene order (depth first, children in order).
    std::vector<GameObject*> Objects() const;
    const std::vector<Transform*>& Roots() const { return roots; }
    // "Root/Child" from the root; null when absent.
    GameObject* Find(std::string_view path) const;
    bool IsLive() const { return live; }

    // Update (FixedUpdate) on every active, enabled component that has one, in scene order.
    // The list is taken at the start: what is activated meanwhile waits for the next call.
    void UpdateAll();
    void FixedUpdateAll();
    // The active and enabled components of one type, in scene order, from a kept list.
    template <class T>
    std::vector<T*> ActiveComponents() const;
    // Counts every change of shape: objects, components, activity, enabling, order.
    uint64_t shapeVersion() const { return version; }

    // Lifecycle entry points used by GameObject and Transform.
    void Inherit(GameObject* obj);       // its own active flag changed: its subtree follows
    void OnActivated(GameObject* obj);   // an object became active in the hierarchy
    void OnDeactivated(GameObject* obj);
    void OnComponentAdded(Component* c);
    void OnComponentEnabledChanged(Component* c);
    void Reparent(Transform* child, Transform* newParent);
    void MoveSibling(Transform* child, int index);

private:
    void Reshaped() { ++version; }
    template <class T>
    static bool IsA(const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }
    template <void (Component::*hook)()>
    void CallEach(size_t list);
    void Propagate(GameObject* obj);  // works out inherited activity down from obj

    GameObject* NewObject(const std::string& name, Transform* parent);
    // The copy of a template tree, placed (when place is given) before any field is copied.
    GameObject* Clone(const GameObject& original, Transform* parent, const std::function<void(Transform*)>& place);
    GameObject* CopyTree(const GameObject& src, Transform* parent, RemapTable& remap,
                         std::vector<std::pair<Component*, const Component*>>& pairs);
    void AwakeTree(GameObject* obj);
    void AwakeComponent(Component* c);
    void SetEnabledState(Component* c, bool on);
    void ReleaseTree(GameObject* obj);
    static std::vector<GameObject*> Subtree(GameObject* top);
    std::vector<Transform*>& SiblingsOf(Transform* t);

    bool live;
    std::vector<Transform*> roots;
    std::vector<std::shared_ptr<GameObject>> owned;  // every object, in creation order
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    std::vector<std::shared_ptr<Component>> removedComponents;
    bool loading = false;

    uint64_t version = 1;
    mutable SceneIndex index{roots};
};

template <class T>
std::vector<T*> Scene::ActiveComponents() const {
    static_assert(std::is_base_of_v<Component, T>);
    const auto& items = index.Items(index.ListOf(std::type_index(typeid(T)), &IsA<T>));
    std::vector<T*> out;
    out.reserve(items.size());
    for (Component* c : items) out.push_back(static_cast<T*>(c));
    return out;
}

}  // namespace engine
