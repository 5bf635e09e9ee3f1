#pragma once
#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;
class Scene;
class UiPainter;

// Hands every active canvas of a scene to a painter, bottom canvas first, each tree depth
// first with parents under their children. The elements that replays keep (ShownInReplays)
// make one layer, painted before the rest.
class CanvasPainter {
public:
    enum class Layer { Replayed, Rest };

    static void PaintScene(const Scene& scene, UiPainter& painter, Layer layer);

private:
    static void PaintTree(const GameObject& obj, const RectTransform::Placement& at, UiPainter& painter, Layer layer,
                          bool replayed);
    static void PaintGraphics(const GameObject& obj, const RectTransform::Placement& at, UiPainter& painter);
};

}  // namespace engine
