#pragma once
#include <cstddef>
#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;

// The lists a scene keeps so that a frame walks only what it calls: its objects in scene
// order, and the active, enabled components with an Update, with a FixedUpdate and of each
// type asked for, in scene order. A change of activity or enabling is merged into the lists in
// place; only objects added, reparented or moved make the next read rebuild them all.
class SceneIndex {
public:
    using Accepts = bool (*)(const Component*);
    static constexpr size_t kUpdate = 0, kFixedUpdate = 1;

    explicit SceneIndex(const std::vector<Transform*>& roots);
    // The trees under tops, depth first with children in order.
    static void AppendInOrder(const std::vector<Transform*>& tops, std::vector<GameObject*>& out);

    // The object order changed: the next read rebuilds every list.
    void Reorder() { rebuildDue = true; }
    // The component may have started or stopped belonging (enabled, removed, activity).
    void Relist(Component* c);
    void RelistObject(GameObject* obj);
    // The tree, already cut from the scene, is about to be freed: no list may keep it.
    void Forget(const std::vector<GameObject*>& tree);
    // Drops what no longer belongs; runs before removed components are freed.
    void Tidy();
    void Clear();

    const std::vector<GameObject*>& Objects();
    // The list of the components accepted, made on first use.
    size_t ListOf(std::type_index type, Accepts accepts);
    const std::vector<Component*>& Items(size_t list);

private:
    struct List {
        Accepts accepts;
        std::vector<Component*> items;
    };
    void Catch();    // brings every list up to date
    void Rebuild();
    void Merge();    // takes in what arrived

    const std::vector<Transform*>& roots;
    std::vector<GameObject*> ordered;
    std::vector<List> lists;
    std::unordered_map<std::type_index, size_t> byType;
    std::vector<Component*> arrivals;
    bool rebuildDue = true;
    bool stale = false;  // some listed component stopped belonging
};

}  // namespace engine
