#include "game/construction/GridSnap.h"

#include <cmath>

namespace game {

// nearbyint rounds halves to even in the default rounding mode, in double precision.
float GridSnap::Round(float v) { return float(static_cast<int>(std::nearbyint(double(v)))); }

void GridSnap::SnapIfMoved(engine::Transform& t) {
    if (!t.hasChanged) return;
    t.hasChanged = false;
    const engine::Vec3 p = t.position();
    t.SetPosition({Round(p.x), Round(p.y), Round(p.z)});
}

}  // namespace game
