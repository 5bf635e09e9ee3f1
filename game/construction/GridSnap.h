#pragma once
#include "engine/math/Vec.h"
#include "engine/scene/Transform.h"

namespace game {

// The one-unit building grid: coordinates round to the nearest whole number, halves to
// the even one (2.5 -> 2, -1.5 -> -2).
class GridSnap {
public:
    static float Round(float v);
    static engine::Vec2 Round(engine::Vec2 v) { return {Round(v.x), Round(v.y)}; }
    // Pulls an authored object back onto the grid after it was moved; rotation and scale
    // stay as they are.
    static void SnapIfMoved(engine::Transform& t);
};

}  // namespace game
