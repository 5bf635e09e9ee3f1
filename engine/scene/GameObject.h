#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Scene;
class Transform;
class ComponentInfo;

// A thing in the scene: a name, tag, layer, active flag, a Transform and components.
class GameObject : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // set it before the colliders are enabled, or through SetLayer

    Transform* transform() const { return xform; }
    Scene* scene() const { return owner; }

    bool activeSelf() const { return activeFlag; }
    bool activeInHierarchy() const;
    // Activating runs the creation step of components that never had one and schedules
    // their start step; OnEnable/OnDisable follow the change of the inherited flag.
    void SetActive(bool on);
    // Tells the components, so that colliders touch by the new layer from the next step.
    void SetLayer(int newLayer);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (!c->removed)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (!c->removed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    template <class T>
    T* AddComponent();
    Component* AddComponent(const ComponentInfo& info);
    const std::vector<std::shared_ptr<Component>>& Components() const { return components; }
    Component* FindComponent(const std::string& typeName) const;

    // Path from the root, "Root/Child/Grandchild".
    std::string Path() const;

private:
    friend class Scene;
    friend class SceneIndex;
    friend class Transform;
    Component* Attach(std::shared_ptr<Component> c, const ComponentInfo* info);
    Scene* owner = nullptr;
    Transform* xform = nullptr;
    bool activeFlag = true;
    bool inheritedActive = true;  // activeInHierarchy, kept by the scene on every change
    uint32_t ordinal = 0;         // its place in the scene order, as of the last rebuild
    uint32_t nextSerial = 0;      // the place of its next component
    std::vector<std::shared_ptr<Component>> components;
};

}  // namespace engine

#include "engine/scene/GameObjectTemplates.h"
