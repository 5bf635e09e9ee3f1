#include "game/construction/GridSnap.h"

#include <cmath>

namespace game {

// nearbyint rounds halves to even in the default rounding mode. No cast to a whole-number
// type: a point far off the grid (a drag to 1e30) stays a float rather than overflow.
float GridSnap::Round(float v) { return std::nearbyint(v); }

void GridSnap::SnapIfMoved(engine::Transform& t) {
    if (!t.hasChanged) return;
    t.hasChanged = false;
    const engine::Vec3 p = t.position();
    t.SetPosition({Round(p.x), Round(p.y), Round(p.z)});
}

}  // namespace game
