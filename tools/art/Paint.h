#pragma once
#include <functional>

#include "tools/art/Color.h"
#include "tools/art/Gradient.h"
#include "tools/art/Vec2.h"

namespace art {

// The colour a shape is filled with, as a function of the pixel position.
class Paint {
public:
    using Source = std::function<Color(Vec2)>;

    // Implicit on purpose: wherever a paint is wanted, a plain colour will do.
    Paint(Color color) : source_([color](Vec2) { return color; }) {}
    explicit Paint(Source source) : source_(std::move(source)) {}
    Color operator()(Vec2 p) const { return source_(p); }

    // Along the line from `from` (t = 0) to `to` (t = 1).
    static Paint Linear(Vec2 from, Vec2 to, Gradient gradient);
    // From the centre (t = 0) out to `radius` (t = 1).
    static Paint Radial(Vec2 centre, float radius, Gradient gradient);
    // Draws a flat texture onto a shape turned by `radians` about `pivot`: the texture's origin
    // lands on `origin` (before the turn) and one texture pixel spans `scale` pixels.
    static Paint Placed(Source texture, Vec2 origin, float scale, Vec2 pivot, float radians);

private:
    Source source_;
};

}  // namespace art
