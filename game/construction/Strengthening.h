#pragma once
#include <utility>
#include <vector>

#include "engine/physics/ForceLimit.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// What a gem bar did to the road joints at its far end: each joint it raised, with the break
// force that joint has without any gem bar. When the gem bar goes, by the undo or the
// eraser, its joints get that force back, unless another gem bar still raises them.
class Strengthening : public engine::Component {
public:
    // Raises a joint to `force`; a joint that another gem bar already raised keeps the force
    // it had before that one.
    void Raise(engine::HingeJoint2D& joint, float force, const std::vector<Strengthening*>& others);
    // Gives back what this gem bar raised; `others` are the gem bars that stay.
    void Lower(const std::vector<Strengthening*>& others) const;

private:
    const engine::ForceLimit* Held(const engine::HingeJoint2D& joint) const;

    std::vector<std::pair<engine::Ref<engine::HingeJoint2D>, engine::ForceLimit>> raised;
};

}  // namespace game
