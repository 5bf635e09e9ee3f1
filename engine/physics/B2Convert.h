#pragma once
// Conversions between the engine's vectors and Box2D's, for the files of this folder only.
#include <box2d/b2_math.h>

#include "engine/math/Vec.h"

namespace engine {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
constexpr float kTwoPi = 6.2831853f;

}  // namespace engine
