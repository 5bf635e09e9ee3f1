#pragma once
#include "engine/math/Vec.h"

namespace engine {

class DirectionalLight;

// The world's light is directional and a triangle is flat, so its light is one colour per
// triangle: worked out here, on the processor, and multiplied into the vertex colour, which
// spares the fragment shader a normal and a light per pixel. The face normal is turned
// towards the viewer; shadow strength blends a soft wrap-around light (0) into a directional
// one whose far sides sink to the ambient level (1).
class FlatLight {
public:
    // Without a light in the scene, a default one from the upper left.
    FlatLight(const DirectionalLight* light, Vec3 viewDirection);

    // The colour of a lit triangle with these corners (in world space) and surface colour.
    Color Lit(Color surface, Vec3 a, Vec3 b, Vec3 c) const;

private:
    Vec3 toLight, view, light;
    float intensity, shadow, ambient;
};

}  // namespace engine
