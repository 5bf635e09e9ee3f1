#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A box, size in the object's local units, centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return sizeValue; }
    void SetSize(Vec2 s);

protected:
    std::unique_ptr<b2Shape> NewShape() const override;
    void Fit(b2Shape& shape, const Frame& frame) const override;

private:
    Vec2 sizeValue{1, 1};
};

}  // namespace engine
