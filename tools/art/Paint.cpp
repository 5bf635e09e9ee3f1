/*
 * Wraps gradients and textures as functions of position, each capturing its own copy of the
 * inputs.
 */
#include "tools/art/Paint.h"

namespace art {

// Projects the point onto the axis, so `from` and `to` must differ.
Paint Paint::Linear(Vec2 from, Vec2 to, Gradient gradient) {
    Vec2 axis = to - from;
    float len2 = Vec2::Dot(axis, axis);
    return Paint([=, g = std::move(gradient)](Vec2 p) { return g.At(Vec2::Dot(p - from, axis) / len2); });
}

Paint Paint::Radial(Vec2 centre, float radius, Gradient gradient) {
    return Paint([=, g = std::move(gradient)](Vec2 p) { return g.At((p - centre).Length() / radius); });
}

// Maps backwards: undoes the turn, then the offset and scale.
Paint Paint::Placed(Source texture, Vec2 origin, float scale, Vec2 pivot, float radians) {
    return Paint([=, t = std::move(texture)](Vec2 p) {
        return t((pivot + (p - pivot).Rotated(-radians) - origin) / scale);
    });
}

}  // namespace art
