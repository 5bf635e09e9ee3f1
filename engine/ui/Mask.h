#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Clips the element's children to its rectangle, for drawing and for presses alike: the
// viewport of a scroll view.
class Mask : public Component {
public:
    bool showMaskGraphic = true;  // draw the element's own graphic as well
};

}  // namespace engine
