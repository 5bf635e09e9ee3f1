#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

// Placement of an object: local position, rotation and scale under an optional parent,
// with ordered children. Every set raises hasChanged (as does creation); code clears it.
class Transform : public Component {
public:
    bool hasChanged = true;

    Vec3 localPosition() const { return localPos; }
    Quat localRotation() const { return localRot; }
    Vec3 localScale() const { return localScl; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    Vec3 localEulerAngles() const { return localRot.EulerAngles(); }
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }
    void SetPositionAndRotation(Vec3 p, Quat q);
    // Written back by physics after a step: raises hasChanged but tells no listener.
    void SetFromSimulation(Vec3 p, Quat q);

    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    void Translate(Vec3 d) { SetPosition(position() + d); }

    Transform* parent() const { return parentXf; }
    void SetParent(Transform* p, bool worldPositionStays = true);
    size_t childCount() const { return children.size(); }
    Transform* GetChild(size_t i) const { return i < children.size() ? children[i] : nullptr; }
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // A descendant by relative path ("Child/Grandchild"), or null.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

private:
    friend class Scene;
    friend class GameObject;
    void Changed(bool notify);  // also forgets the world placement of the subtree
    void KnowWorld() const;
    // At the world's origin, unturned and unscaled: its children's local poses are world poses.
    bool IsWorldFrame() const;
    Vec3 localPos;
    Quat localRot;
    Vec3 localScl{1, 1, 1};
    Transform* parentXf = nullptr;
    std::vector<Transform*> children;
    // The world placement, worked out on the first ask after a change here or above.
    mutable bool worldKnown = false;
    mutable Vec3 worldPos, worldScl;
    mutable Quat worldRot;
};

}  // namespace engine
