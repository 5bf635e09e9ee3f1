/*
 * Stores each pose relative to the parent and derives the world pose on demand. Setters change the
 * local values and call Changed, which marks the cached world values of the whole subtree as out
 * of date; KnowWorld works them out again at the next read, climbing as far as needed. World
 * setters convert to local values first, and parent or sibling changes go through the Scene.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// Must follow each write to a local value, or this Transform and its descendants would keep
// returning old world poses. With notify false only the flags change and no component is called.
void Transform::Changed(bool notify) {
    hasChanged = true;
    worldKnown = false;
    if (notify && gameObject() && gameObject()->scene() && gameObject()->scene()->IsLive())
        for (auto& c : gameObject()->Components())
            if (c.get() != this && !c->IsRemoved()) c->OnTransformChanged();
    for (Transform* ch : children) ch->Changed(notify);
}

void Transform::SetLocalPosition(Vec3 p) { localPos = p; Changed(true); }
void Transform::SetLocalRotation(Quat q) { localRot = q.Normalized(); Changed(true); }
void Transform::SetLocalScale(Vec3 s) { localScl = s; Changed(true); }

void Transform::KnowWorld() const {
    if (worldKnown) return;
    worldPos = parentXf ? parentXf->TransformPoint(localPos) : localPos;
    // Normalized so that rounding errors do not build up along a deep chain.
    worldRot = parentXf ? (parentXf->rotation() * localRot).Normalized() : localRot;
    worldScl = parentXf ? Vec3::Scale(parentXf->lossyScale(), localScl) : localScl;
    worldKnown = true;
}

Vec3 Transform::position() const {
    KnowWorld();
    return worldPos;
}

Quat Transform::rotation() const {
    KnowWorld();
    return worldRot;
}

Vec3 Transform::lossyScale() const {
    KnowWorld();
    return worldScl;
}

// Scales, then rotates, then moves: with scale 2, no rotation and position (10,0,0), local (1,0,0)
// gives (12,0,0).
Vec3 Transform::TransformPoint(Vec3 local) const {
    return position() + rotation() * Vec3::Scale(lossyScale(), local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 d = rotation().Inverse() * (world - position());
    Vec3 s = lossyScale();
    // An axis with zero scale cannot be undone and yields 0 instead of a division by zero.
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
}

void Transform::SetPosition(Vec3 p) {
    localPos = parentXf ? parentXf->InverseTransformPoint(p) : p;
    Changed(true);
}

void Transform::SetRotation(Quat q) {
    localRot = parentXf ? (parentXf->rotation().Inverse() * q).Normalized() : q.Normalized();
    Changed(true);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    localPos = parentXf ? parentXf->InverseTransformPoint(p) : p;
    localRot = parentXf ? (parentXf->rotation().Inverse() * q).Normalized() : q.Normalized();
    // One call after both writes, so components are told once.
    Changed(true);
}

// Every moving body, every step: the bars' parent stands in the world frame, so most of them
// skip the inverse of the parent's pose.
void Transform::SetFromSimulation(Vec3 p, Quat q) {
    if (!parentXf || parentXf->IsWorldFrame()) {
        localPos = p;
        localRot = q.Normalized();
    } else {
        localPos = parentXf->InverseTransformPoint(p);
        localRot = (parentXf->rotation().Inverse() * q).Normalized();
    }
    Changed(false);
}

// Compares exactly, so a parent with even a tiny offset takes the full conversion.
bool Transform::IsWorldFrame() const {
    KnowWorld();
    return worldPos == Vec3{} && worldRot == Quat{} && worldScl == Vec3{1, 1, 1};
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    // Refuses a parent from its own subtree, which would close a loop and make the upward walks
    // endless.
    if (p == parentXf || p == this || (p && p->IsChildOf(this))) return;
    // World pose and activity are read before the move, since afterwards they could be worked out
    // from the new parent.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    GameObject* go = gameObject();
    bool was = go->activeInHierarchy();
    go->scene()->Reparent(this, p);
    if (worldPositionStays) {
        localPos = p ? p->InverseTransformPoint(wp) : wp;
        localRot = p ? (p->rotation().Inverse() * wr).Normalized() : wr;
        Vec3 ps = p ? p->lossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent of scale 2 gives local 3. On a zero parent axis the world
        // value is kept.
        localScl = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                    ps.z != 0 ? ws.z / ps.z : ws.z};
    }
    Changed(true);
    bool now = go->activeInHierarchy();
    // Sent last, so the hooks see the final parent and pose.
    if (was != now) {
        if (now) go->scene()->OnActivated(go);
        else go->scene()->OnDeactivated(go);
    }
}

int Transform::GetSiblingIndex() const {
    auto& sib = gameObject()->scene()->Roots();
    const auto& list = parentXf ? parentXf->children : sib;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

void Transform::SetSiblingIndex(int index) { gameObject()->scene()->MoveSibling(this, index); }

// Takes the first child of each name and does not back up if the rest fails. An empty path gives
// this Transform, and "A/" gives the same as "A".
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* ch : cur->children)
            if (ch->gameObject()->name == part) { next = ch; break; }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// A Transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parentXf)
        if (t == ancestor) return true;
    return false;
}

}  // namespace engine
