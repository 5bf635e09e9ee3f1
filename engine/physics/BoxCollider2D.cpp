#include "engine/physics/BoxCollider2D.h"

#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/B2Convert.h"

namespace engine {

namespace {
// A bar being drawn starts with no length; Box2D needs some area.
constexpr float kMinHalfExtent = 0.0005f;
}  // namespace

void BoxCollider2D::SetSize(Vec2 s) {
    sizeValue = s;
    Refit();
}

std::unique_ptr<b2Shape> BoxCollider2D::NewShape() const { return std::make_unique<b2PolygonShape>(); }

void BoxCollider2D::Fit(b2Shape& shape, const Frame& f) const {
    const float hx = std::max(std::abs(sizeValue.x * f.scale.x) * 0.5f, kMinHalfExtent);
    const float hy = std::max(std::abs(sizeValue.y * f.scale.y) * 0.5f, kMinHalfExtent);
    static_cast<b2PolygonShape&>(shape).SetAsBox(hx, hy, ToB2(f.center), f.angle);
}

}  // namespace engine
