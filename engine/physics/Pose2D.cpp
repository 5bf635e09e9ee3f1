/*
 * Flattens a scene transform to x, y and a turn in radians.
 */
#include "engine/physics/Pose2D.h"

#include "engine/physics/B2Convert.h"
#include "engine/scene/Transform.h"

namespace engine {

Pose2D Pose2D::Of(const Transform& t) { return {t.position().XY(), t.rotation().ZAngle() * kDegToRad}; }

}  // namespace engine
