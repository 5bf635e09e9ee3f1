/*
 * Manages an object's active state, layer, components and path. The owning scene is told of
 * changes it must follow: SetActive has it refresh the inherited flags, and Attach reports a
 * component once it is in the list.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

bool GameObject::activeInHierarchy() const { return inheritedActive; }

void GameObject::SetActive(bool on) {
    if (activeFlag == on) return;
    bool was = activeInHierarchy();
    activeFlag = on;
    // This refreshes the flag that activeInHierarchy returns, so the state is read once before and
    // once after. Under an inactive parent both are false, and the scene is sent no activation.
    owner->Inherit(this);
    bool now = activeInHierarchy();
    if (was == now) return;
    if (now) owner->OnActivated(this);
    else owner->OnDeactivated(this);
}

void GameObject::SetLayer(int newLayer) {
    if (layer == newLayer) return;
    layer = newLayer;
    for (auto& c : components)
        if (!c->removed) c->OnLayerChanged();
}

Component* GameObject::AddComponent(const ComponentInfo& info) {
    return Attach(info.factory(), &info);
}

Component* GameObject::Attach(std::shared_ptr<Component> c, const ComponentInfo* info) {
    c->owner = this;
    c->typeInfo = info;
    c->serial = nextSerial++;
    Component* raw = c.get();
    components.push_back(std::move(c));
    if (owner) owner->OnComponentAdded(raw);
    return raw;
}

Component* GameObject::FindComponent(const std::string& typeName) const {
    for (auto& c : components) {
        if (c->removed) continue;
        // Walking up the base classes lets a base's name find a derived component too.
        for (const ClassInfo* i = c->info(); i; i = i->base)
            if (i->name == typeName) return c.get();
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string p = name;
    for (Transform* t = xform->parent(); t; t = t->parent()) p = t->gameObject()->name + "/" + p;
    return p;
}

}  // namespace engine
