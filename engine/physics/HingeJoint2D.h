#pragma once
#include "engine/math/Vec.h"
#include "engine/physics/ForceLimit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class b2Joint;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// Pins the body on this object to the connected body at the anchor, letting both turn.
// The anchor is in this object's local coordinates; the connected body's side is worked
// out from the same world point whenever the joint is (re)connected. Without a connected
// body the joint holds nothing. After a physics step in which the reaction force exceeds
// the break force, the joint is taken off its object as if destroyed.
class HingeJoint2D : public Component {
public:
    Ref<Rigidbody2D> connectedBody() const { return connected; }
    void SetConnectedBody(Ref<Rigidbody2D> body);
    Vec2 anchor() const { return anchorValue; }
    void SetAnchor(Vec2 a);
    ForceLimit breakForce() const { return breakLimit; }
    void SetBreakForce(ForceLimit f) { breakLimit = f; }
    bool enableCollision() const { return collideConnected; }
    void SetEnableCollision(bool on);

    // The force the joint applied during the last physics step, in newtons.
    Vec2 reactionForce() const;
    // Holding two bodies in the simulation now.
    bool IsConnected() const { return joint != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class DestructionRelay;

    void Connect();
    void Disconnect();
    bool Involves(const Rigidbody2D* body) const;
    bool IsOverloaded() const;
    void Forget();

    Ref<Rigidbody2D> connected;
    Vec2 anchorValue;
    ForceLimit breakLimit;
    bool collideConnected = false;

    PhysicsWorld* world = nullptr;
    bool live = false;
    b2Joint* joint = nullptr;
};

}  // namespace engine
