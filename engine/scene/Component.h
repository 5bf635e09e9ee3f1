#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
struct PointerEventData;
class ComponentInfo;

// Base of everything attached to a scene object. Every hook is optional.
class Component : public Object {
public:
    GameObject* gameObject() const { return owner; }
    Transform* transform() const;

    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool on);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs the sequence's first step now; later steps follow the frame loop. The sequence
    // ends with this component's object, or at a scene reload.
    void StartSequence(Sequence seq);
    void StopAllSequences();

    // The registered type of this component (set when it is created through the registry).
    const ComponentInfo* info() const { return typeInfo; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // Runs in the scene check tool, not in the game (grid snapping of authored objects).
    virtual void EditorUpdate() {}
    // The object's world placement was set by code (not written back by physics).
    virtual void OnTransformChanged() {}
    // The object's layer was changed by GameObject::SetLayer.
    virtual void OnLayerChanged() {}
    // After a clone, the copied fields are in place and internal references re-pointed.
    virtual void OnCloned() {}

    // Taken off its object (destroyed, or a broken joint) before its memory goes.
    bool IsRemoved() const { return removed; }

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneIndex;
    GameObject* owner = nullptr;
    const ComponentInfo* typeInfo = nullptr;
    bool enabledFlag = true;
    bool awoken = false;
    bool started = false;
    bool enableNotified = false;  // OnEnable sent, OnDisable owed
    bool removed = false;         // taken off its object before the end of the frame
    // The scene's kept lists: belongs in them, is in them, waits to be merged in.
    bool listed = false, inLists = false, arriving = false;
    uint32_t serial = 0;  // its place among its object's components
};

}  // namespace engine
