/*
 * Scales canvases by screen height alone and sorts them for drawing. With the default reference
 * height, a screen 720 pixels high gives 720 / 1080, about 0.667 pixels per unit, whatever its
 * width.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"

namespace engine {

float Canvas::scaleFactor() const {
    if (referenceResolution.y <= 0) return 1;
    return float(Input::screenHeight) / referenceResolution.y;
}

std::vector<Canvas*> Canvas::InDrawOrder(const Scene& scene) {
    std::vector<Canvas*> out = scene.ActiveComponents<Canvas>();
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

}  // namespace engine
