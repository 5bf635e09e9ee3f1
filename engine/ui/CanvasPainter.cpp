/*
 * Walks the canvas trees for one layer at a time, painting only the objects that belong to it.
 * Each placement is worked out from the parent's and passed down together with the replayed flag,
 * so one enabled ShownInReplays puts its whole subtree in that layer.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/render/UiPainter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ShownInReplays.h"

namespace engine {

void CanvasPainter::PaintScene(const Scene& scene, UiPainter& painter, Layer layer) {
    for (Canvas* c : Canvas::InDrawOrder(scene)) {
        const GameObject& root = *c->gameObject();
        PaintTree(root, RectTransform::Resolve(root), painter, layer, false);
    }
}

void CanvasPainter::PaintTree(const GameObject& obj, const RectTransform::Placement& at, UiPainter& painter,
                              Layer layer, bool replayed) {
    if (auto* mark = obj.GetComponent<ShownInReplays>(); mark && mark->enabled()) replayed = true;
    auto* mask = obj.GetComponent<Mask>();
    const bool clips = mask && mask->isActiveAndEnabled();
    // Marked objects match Replayed and unmarked ones Rest. The walk goes on even without a match,
    // because a child may be marked where its parent is not.
    const bool mine = replayed == (layer == Layer::Replayed);
    if (mine && (!clips || mask->showMaskGraphic)) PaintGraphics(obj, at, painter);
    // The clip is set even when this object is not painted in the layer, since its children may
    // be.
    if (clips) painter.PushClip(at.rect);
    for (Transform* t : obj.transform()->Children()) {
        const GameObject& child = *t->gameObject();
        // PaintScene paints an active nested canvas as a root of its own; going into it here would
        // paint it twice.
        if (child.activeSelf() && !child.GetComponent<Canvas>())
            PaintTree(child, RectTransform::PlaceIn(child, at), painter, layer, replayed);
    }
    if (clips) painter.PopClip();
}

void CanvasPainter::PaintGraphics(const GameObject& obj, const RectTransform::Placement& at, UiPainter& painter) {
    for (Graphic* g : obj.GetComponents<Graphic>())
        if (g->isActiveAndEnabled()) g->Paint(painter, at);
}

}  // namespace engine
