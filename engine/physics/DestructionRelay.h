#pragma once
#include <box2d/b2_world_callbacks.h>

namespace engine {

// Box2D drops the joints of a body it destroys; the joint components learn it here.
class DestructionRelay : public b2DestructionListener {
public:
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;
};

}  // namespace engine
