#pragma once
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

// Light from far away along its transform's forward. Lit surfaces turned from it darken
// by shadowStrength; at 0 the light wraps softly around every side.
class DirectionalLight : public Component {
public:
    Color color{1.f, 0.97f, 0.92f, 1.f};
    float intensity = 1.f;
    float shadowStrength = 1.f;
    float ambient = 0.45f;  // light every surface gets, as a share of full light
};

}  // namespace engine
