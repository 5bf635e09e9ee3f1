/*
 * Each gem bar records the joints it raised with their unraised force, and consults the other gem
 * bars' records whenever two share a joint.
 */
#include "game/construction/Strengthening.h"

namespace game {

const engine::ForceLimit* Strengthening::Held(const engine::HingeJoint2D& joint) const {
    for (const auto& [j, force] : raised)
        if (j.Get() == &joint) return &force;
    return nullptr;
}

void Strengthening::Raise(engine::HingeJoint2D& joint, float force, const std::vector<Strengthening*>& others) {
    engine::ForceLimit own = joint.breakForce();
    // Joint at 100, raised to 300 by A, then by B: B records A's 100, not 300. Lowering A leaves
    // 300; lowering B then restores 100.
    for (const Strengthening* other : others)
        if (const engine::ForceLimit* before = other ? other->Held(joint) : nullptr) own = *before;
    raised.emplace_back(&joint, own);
    joint.SetBreakForce(force);
}

void Strengthening::Lower(const std::vector<Strengthening*>& others) const {
    for (const auto& [joint, own] : raised) {
        if (!joint) continue;
        bool stillRaised = false;
        for (const Strengthening* other : others) stillRaised = stillRaised || (other && other != this && other->Held(*joint));
        if (!stillRaised) joint->SetBreakForce(own);
    }
}

}  // namespace game
