/*
 * Looks up components on an object, down its Transform tree or up its parent links, and adds
 * components by type. Downward searches take the object itself first, then its children depth
 * first.
 */
#pragma once
// Template members of GameObject and Component that need Transform and the registry.
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // Ends the whole branch, since nothing below an inactive object can be active.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* c = GetComponent<T>()) return c;
    for (Transform* ch : xform->Children())
        if (auto* c = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* c : GetComponents<T>()) out.push_back(c);
    for (Transform* ch : xform->Children())
        for (T* c : ch->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Starts at the object's own Transform, so a match on the object itself wins over its parents.
    for (const Transform* t = xform; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* GameObject::AddComponent() {
    // Null when T has no ComponentInfo; the component is then built directly and attached with
    // null type info.
    auto* info = dynamic_cast<const ComponentInfo*>(TypeRegistry::Get().InfoOf<T>());
    if (info) return static_cast<T*>(AddComponent(*info));
    return static_cast<T*>(Attach(std::make_shared<T>(), nullptr));
}

template <class T>
T* Component::GetComponent() const {
    return owner ? owner->GetComponent<T>() : nullptr;
}

}  // namespace engine
