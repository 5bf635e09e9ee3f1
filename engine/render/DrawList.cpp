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
    item.sprite = dynamic_cast<SpriteRenderer*>(r);
    item.mesh = dynamic_cast<MeshRenderer*>(r);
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
    if (!a.renderer->material.IsTransparent()) return false;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.depth > b.depth;
}

DrawList DrawList::Gather(const Scene& scene, const Camera* camera) {
    DrawList list;
    list.camera = camera;
    scene.ForEachActiveComponent([&](Component* c) {
        if (auto* r = dynamic_cast<Renderer*>(c)) list.Add(r);
        if (auto* l = dynamic_cast<DirectionalLight*>(c); l && !list.light) list.light = l;
    });
    std::stable_sort(list.items.begin(), list.items.end(), Before);
    return list;
}

}  // namespace engine
