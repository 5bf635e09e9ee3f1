/*
 * Tells the type registry the names of the physics components and their properties, most of them
 * tied to a getter and a setter. A value set by name therefore has the same effects as a call in
 * code: writing the hinge's anchor reconnects its joint. The enum is registered before the body
 * that uses it, and the collider base before the two shapes that build on it.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ConstantForce2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {

void RegisterRigidbody2D() {
    // The list holds names without values, so its order is what ties each name to an enumerator.
    RegisterEnum<RigidbodyType2D>({"Dynamic", "Kinematic", "Static"});
    TypeRegistry::Get()
        .Component<Rigidbody2D>("Rigidbody2D")
        .Property("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::SetBodyType)
        .Property("mass", &Rigidbody2D::mass, &Rigidbody2D::SetMass)
        .Property("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale)
        .Property("linearDrag", &Rigidbody2D::linearDrag, &Rigidbody2D::SetLinearDrag)
        .Property("angularDrag", &Rigidbody2D::angularDrag, &Rigidbody2D::SetAngularDrag)
        .Property("freezeRotation", &Rigidbody2D::freezeRotation, &Rigidbody2D::SetFreezeRotation)
        .Property("heldStill", &Rigidbody2D::heldStill, &Rigidbody2D::SetHeldStill)
        .Property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::SetVelocity)
        .Property("angularVelocity", &Rigidbody2D::angularVelocity, &Rigidbody2D::SetAngularVelocity)
        .Op("Hold", &Rigidbody2D::Hold)
        .Op("Release", &Rigidbody2D::Release);
}

void RegisterColliders() {
    // The shared fields of the colliders; the base itself is never created.
    TypeRegistry::Get()
        .Struct<Collider2D>("Collider2D")
        .Property("isTrigger", &Collider2D::isTrigger, &Collider2D::SetTrigger)
        .Property("offset", &Collider2D::offset, &Collider2D::SetOffset)
        .Property("friction", &Collider2D::friction, &Collider2D::SetFriction);
    // Base links to the shared properties above, so one added there serves both the box and the
    // circle.
    TypeRegistry::Get()
        .Component<BoxCollider2D>("BoxCollider2D")
        .Base<Collider2D>()
        .Property("size", &BoxCollider2D::size, &BoxCollider2D::SetSize);
    TypeRegistry::Get()
        .Component<CircleCollider2D>("CircleCollider2D")
        .Base<Collider2D>()
        .Property("radius", &CircleCollider2D::radius, &CircleCollider2D::SetRadius);
}

void RegisterHingeJoint2D() {
    // Three of these setters rebuild the joint. SetBreakForce only stores the limit, which is
    // compared with the reaction force after each step; its ForceLimit type also accepts the text
    // for no limit.
    TypeRegistry::Get()
        .Component<HingeJoint2D>("HingeJoint2D")
        .Property("connectedBody", &HingeJoint2D::connectedBody, &HingeJoint2D::SetConnectedBody)
        .Property("anchor", &HingeJoint2D::anchor, &HingeJoint2D::SetAnchor)
        .Property("breakForce", &HingeJoint2D::breakForce, &HingeJoint2D::SetBreakForce)
        .Property("enableCollision", &HingeJoint2D::enableCollision, &HingeJoint2D::SetEnableCollision);
}

void RegisterConstantForce2D() {
    // Bound straight to the data member, so a write runs no other code.
    TypeRegistry::Get().Component<ConstantForce2D>("ConstantForce2D").Field("force", &ConstantForce2D::force);
}

}  // namespace

// A new physics component needs its own registration called from here, or the registry will not
// know it.
void RegisterPhysicsTypes() {
    RegisterRigidbody2D();
    RegisterColliders();
    RegisterHingeJoint2D();
    RegisterConstantForce2D();
}

}  // namespace engine
