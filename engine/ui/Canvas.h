#pragma once
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

// The root of an interface tree, drawn over the world across the whole screen. Its units
// follow the screen's height: a layout made for the reference resolution keeps its
// proportions at any size, and edge-anchored elements keep to their edges at any aspect.
class Canvas : public Component {
public:
    int sortingOrder = 0;  // higher canvases draw later and take presses first
    Vec2 referenceResolution{1920, 1080};

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The active canvases of a scene from the bottom up: by sortingOrder, then scene order.
    static std::vector<Canvas*> InDrawOrder(const Scene& scene);
};

}  // namespace engine
