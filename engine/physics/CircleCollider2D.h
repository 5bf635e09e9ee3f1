#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle about the offset; a stretched object scales it by its larger axis.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radiusValue; }
    void SetRadius(float r);

protected:
    std::unique_ptr<b2Shape> NewShape() const override;
    void Fit(b2Shape& shape, const Frame& frame) const override;

private:
    float radiusValue = 0.5f;
};

}  // namespace engine
