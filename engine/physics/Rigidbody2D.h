#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/physics/Pose2D.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// A body of the 2D simulation. Its mass is the authored mass, spread over its colliders by
// their areas. A held body stands completely still (gravity, forces and joints included)
// until it is released, while keeping its colliders in the world.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return type; }
    void SetBodyType(RigidbodyType2D t);
    float mass() const { return massValue; }
    void SetMass(float kg);
    float gravityScale() const { return gravity; }
    void SetGravityScale(float s);
    float linearDrag() const { return linearDamping; }
    void SetLinearDrag(float d);
    float angularDrag() const { return angularDamping; }
    void SetAngularDrag(float d);
    bool freezeRotation() const { return fixedRotation; }
    void SetFreezeRotation(bool on);

    bool heldStill() const { return held; }
    void SetHeldStill(bool on);
    void Hold() { SetHeldStill(true); }
    void Release() { SetHeldStill(false); }

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    // A force in world axes, in newtons, for the coming physics step.
    void AddForce(Vec2 force);

    // Taking part in the simulation: enabled, active and in a running physics world.
    bool IsSimulated() const { return body != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend class HingeJoint2D;

    void CreateBody();
    void DestroyBody();
    void ApplyType();
    void ApplyMass();
    void Adopt();
    void ReconnectJoints();
    bool MovesAsKinematic() const;
    void StartMove(float dt);
    void FinishMove();
    void NotePlacement();
    void WriteBack();
    int Depth() const;
    void Forget();

    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float massValue = 1.f;
    float gravity = 1.f;
    float linearDamping = 0.f;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    bool held = false;
    Vec2 storedVelocity;
    float storedAngularVelocity = 0;

    PhysicsWorld* world = nullptr;
    b2Body* body = nullptr;
    std::vector<Collider2D*> colliders;
    // A kinematic body moved by code goes there during the next step.
    bool movePending = false;
    Pose2D moveTarget;
    Vec2 velocityBeforeMove;
    float angularVelocityBeforeMove = 0;
    const Transform* parentSeen = nullptr;
    // What physics leaves alone, noted when code places the object: its depth and its tilt
    // (the x and y Euler angles of a mesh turned out of the plane).
    float depth = 0;
    bool tilted = false;
    Vec2 tilt;
    // The last angle written back (its bits) and its turn: a body at rest keeps its angle to
    // the bit from step to step, and its sine and cosine need not be worked out again.
    uint32_t writtenAngle = 0x7fc00000u;  // a NaN, never a body's angle
    Quat writtenTurn;
};

}  // namespace engine
