/*
 * Collects a scene's active renderers for one frame and sorts them into drawing order. Gather sets
 * the camera before adding anything, because Add measures depth from it. The items hold plain
 * pointers to scene components, so a list must not outlive them.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

void DrawList::Add(Renderer* r) {
    DrawItem item;
    item.renderer = r;
    item.sprite = r->AsSprite();
    item.mesh = r->AsMesh();
    // A renderer with no picture or mesh assigned makes no item.
    if (item.sprite && !item.sprite->sprite) return;
    if (item.mesh && !item.mesh->mesh) return;
    item.queue = r->material.renderQueue;
    item.sortingOrder = item.sprite ? item.sprite->sortingOrder : 0;
    if (camera) {
        const Transform* eye = camera->transform();
        item.depth = Vec3::Dot(r->transform()->position() - eye->position(), eye->forward());
    }
    items.push_back(item);
}

bool DrawList::Before(const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    // Opaque items of one queue count as equal, and the stable sort then leaves them in scene
    // order.
    if (!a.renderer->material.IsTransparent()) return false;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    // Blending needs what lies behind to be there already, so depth 12 goes before depth 3.
    return a.depth > b.depth;
}

DrawList DrawList::Gather(const Scene& scene, const Camera* camera) {
    DrawList list;
    list.camera = camera;
    for (Renderer* r : scene.ActiveComponents<Renderer>()) list.Add(r);
    const auto lights = scene.ActiveComponents<DirectionalLight>();
    if (!lights.empty()) list.light = lights.front();
    std::stable_sort(list.items.begin(), list.items.end(), Before);
    return list;
}

}  // namespace engine
