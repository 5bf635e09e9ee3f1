/*
 * Works out one colour per triangle from its face normal and a directional light. The constructor
 * copies the light's settings, or defaults when it is null, so later changes to the light need a
 * new FlatLight.
 */
#include "engine/render/FlatLight.h"

#include <algorithm>

#include "engine/render/DirectionalLight.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
const Vec3 kDefaultLightDirection = Vec3{0.35f, -0.6f, 0.7f}.Normalized();
}

FlatLight::FlatLight(const DirectionalLight* l, Vec3 viewDirection)
    : toLight(-(l ? l->transform()->forward() : kDefaultLightDirection)),
      view(viewDirection),
      light(l ? Vec3{l->color.r, l->color.g, l->color.b} : Vec3{1, 1, 1}),
      intensity(l ? l->intensity : 1.f),
      shadow(l ? std::clamp(l->shadowStrength, 0.f, 1.f) : 0.5f),
      ambient(l ? std::clamp(l->ambient, 0.f, 1.f) : 0.45f) {}

Color FlatLight::Lit(Color surface, Vec3 a, Vec3 b, Vec3 c) const {
    Vec3 n = Vec3::Cross(b - a, c - a).Normalized();
    // A triangle with no area shows no pixels; facing the viewer, it gets a light all the same.
    if (n == Vec3{}) n = -view;
    // view points away from the viewer, so a positive dot product means a normal facing away;
    // flipping it makes the corner order irrelevant.
    if (Vec3::Dot(n, view) > 0.f) n = -n;
    const float facing = Vec3::Dot(n, toLight);
    const float wrapped = facing * 0.5f + 0.5f, direct = std::max(facing, 0.f);
    // With facing -0.5 and shadow 0.5, wrapped is 0.25 and direct 0, so diffuse is 0.125; at
    // ambient 0.45 and full white light a channel keeps about 0.52 of its value.
    const float diffuse = wrapped * (1.f - shadow) + direct * shadow;
    auto channel = [&](float value, float lightChannel) {
        return value * (ambient + (1.f - ambient) * diffuse * intensity * lightChannel);
    };
    return {channel(surface.r, light.x), channel(surface.g, light.y), channel(surface.b, light.z), surface.a};
}

}  // namespace engine
