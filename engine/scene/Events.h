#pragma once
#include "engine/math/Vec.h"

namespace engine {

// A pointer press or release, as the event system hands it to a component.
struct PointerEventData {
    Vec2 position;       // screen pixels, origin bottom-left
    int button = 0;      // 0 primary (touches too), 1 secondary
    int pointerId = 0;   // 0 mouse or first finger; later fingers count up
};

}  // namespace engine
