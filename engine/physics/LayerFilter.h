#pragma once
#include <box2d/b2_world_callbacks.h>

namespace engine {

class PhysicsSettings;

// Lets two colliders touch when the layer matrix says their objects' layers do. Box2D asks
// when a pair first meets.
class LayerFilter : public b2ContactFilter {
public:
    explicit LayerFilter(const PhysicsSettings& settings) : settings(settings) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    const PhysicsSettings& settings;
};

}  // namespace engine
