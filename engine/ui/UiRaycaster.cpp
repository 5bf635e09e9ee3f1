/*
 * Searches in the reverse of the drawing order, so the first hit is the topmost: the last canvas
 * first, in it the last child first, and an object after its children. Each placement is worked
 * out from the parent's on the way down, which spares a walk up for every element.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {

GameObject* UiRaycaster::Raycast(const Scene& scene, Vec2 point) {
    const auto canvases = Canvas::InDrawOrder(scene);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject& root = *(*it)->gameObject();
        if (GameObject* hit = HitIn(root, RectTransform::Resolve(root), point)) return hit;
    }
    return nullptr;
}

GameObject* UiRaycaster::HitIn(GameObject& obj, const RectTransform::Placement& at, Vec2 point) {
    auto* mask = obj.GetComponent<Mask>();
    // Outside an active mask the whole subtree is ruled out. Without one the children are still
    // searched, as they may reach beyond their parent's rectangle.
    if (mask && mask->isActiveAndEnabled() && !at.rect.Contains(point)) return nullptr;
    const auto& children = obj.transform()->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GameObject& child = *(*it)->gameObject();
        // A nested canvas is a tree of its own, searched in its turn.
        if (!child.activeSelf() || child.GetComponent<Canvas>()) continue;
        if (GameObject* hit = HitIn(child, RectTransform::PlaceIn(child, at), point)) return hit;
    }
    // An object that is no target lets the point through to whatever lies below.
    return at.rect.Contains(point) && IsTarget(obj) ? &obj : nullptr;
}

bool UiRaycaster::IsTarget(const GameObject& obj) {
    for (Graphic* g : obj.GetComponents<Graphic>())
        if (g->raycastTarget && g->isActiveAndEnabled()) return true;
    return false;
}

}  // namespace engine
