#pragma once
#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/math/Vec.h"

namespace engine {

// Project-wide physics settings: gravity, solver iterations and which layers touch.
// Default-constructed, every layer touches every other one.
class PhysicsSettings {
public:
    static constexpr int kLayers = 32;

    Vec2 gravity{0.f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;

    bool Collides(int layerA, int layerB) const;
    void SetCollides(int layerA, int layerB, bool touch);
    // The layers that layer touches, one bit per layer.
    uint32_t MaskOf(int layer) const { return masks[Wrap(layer)]; }

    // {"gravity": [x, y], "velocityIterations": 8, "positionIterations": 3,
    //  "ignoredLayerPairs": [[6, 7], ...]}; every member may be left out.
    static PhysicsSettings FromJson(const nlohmann::json& j);
    static PhysicsSettings Load(const std::string& path);
    // The project's own file, assets/settings/physics.json.
    static PhysicsSettings LoadProject();

private:
    static int Wrap(int layer) { return layer & (kLayers - 1); }
    std::array<uint32_t, kLayers> masks = Filled();
    static std::array<uint32_t, kLayers> Filled();
};

}  // namespace engine
