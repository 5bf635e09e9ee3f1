/*
 * Keeps a Box2D circle fitted to the collider's radius, offset and scale; a new radius goes
 * through Refit, which calls Fit on the live shape.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/b2_circle_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/B2Convert.h"

namespace engine {

namespace {
constexpr float kMinRadius = 0.0005f;
}  // namespace

void CircleCollider2D::SetRadius(float r) {
    radiusValue = r;
    Refit();
}

std::unique_ptr<b2Shape> CircleCollider2D::NewShape() const { return std::make_unique<b2CircleShape>(); }

void CircleCollider2D::Fit(b2Shape& shape, const Frame& f) const {
    auto& circle = static_cast<b2CircleShape&>(shape);
    circle.m_p = ToB2(f.center);
    // Radius 0.5 under scale 2 by 3 gives 1.5.
    circle.m_radius = std::max(std::abs(radiusValue) * std::max(f.scale.x, f.scale.y), kMinRadius);
}

}  // namespace engine
