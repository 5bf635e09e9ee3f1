#pragma once
#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;
class Scene;
class UiPainter;

// Hands every active canvas of a scene to a painter, bottom canvas first, each tree depth
// first with parents under their children.
class CanvasPainter {
public:
    static void PaintScene(const Scene& scene, UiPainter& painter);

private:
    static void PaintTree(const GameObject& obj, const RectTransform::Placement& at, UiPainter& painter);
    static void PaintGraphics(const GameObject& obj, const RectTransform::Placement& at, UiPainter& painter);
};

}  // namespace engine
