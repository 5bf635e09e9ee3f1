#pragma once
#include <memory>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;
class b2Shape;
struct b2Filter;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// Base of the 2D colliders. A collider belongs to the body on its own object or, failing
// that, to the nearest ancestor's; with no body above it, it stands still in the world.
// Every change (size, offset, placement relative to the body, scale) refits its shape at
// once, so queries see it even while time stands still.
class Collider2D : public Component {
public:
    bool isTrigger() const { return trigger; }
    void SetTrigger(bool on);
    Vec2 offset() const { return offsetValue; }
    void SetOffset(Vec2 o);
    float friction() const { return frictionValue; }
    void SetFriction(float f);

    Rigidbody2D* attachedRigidbody() const { return attached; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnLayerChanged() override;

    // The shape's placement in its body's frame, with the scale of the collider's object.
    struct Frame {
        Vec2 center;
        float angle = 0;  // radians, relative to the body
        Vec2 scale{1, 1};
        bool operator==(const Frame&) const = default;
    };

protected:
    virtual std::unique_ptr<b2Shape> NewShape() const = 0;
    // Sets the shape's geometry for this frame (in place, on a live fixture).
    virtual void Fit(b2Shape& shape, const Frame& frame) const = 0;
    // After a change of the collider's own geometry.
    void Refit();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class DestructionRelay;

    Rigidbody2D* FindBody() const;
    b2Filter Filter() const;
    Frame FrameIn(const Rigidbody2D* body) const;
    void Attach();
    void Detach();
    void Forget();
    float Density() const { return trigger ? 0.f : 1.f; }

    bool trigger = false;
    Vec2 offsetValue;
    float frictionValue = 0.4f;

    PhysicsWorld* world = nullptr;
    bool live = false;
    Rigidbody2D* attached = nullptr;
    b2Body* ownBody = nullptr;  // the static body of a collider with no body above it
    b2Fixture* fixture = nullptr;
    Frame frame;
};

}  // namespace engine
