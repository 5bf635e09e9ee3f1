#include "engine/render/Gradient.h"

#include <cmath>
#include <limits>

namespace engine {

Color Gradient::Evaluate(float t) const {
    if (colorKeys.empty()) return {1, 1, 1, 1};
    // A time that is not a number, which lies neither above nor below any key, is the start.
    if (std::isnan(t)) t = -std::numeric_limits<float>::infinity();
    const GradientKey* below = nullptr;
    const GradientKey* above = nullptr;
    for (const auto& k : colorKeys) {
        if (k.time <= t && (!below || k.time >= below->time)) below = &k;
        if (k.time >= t && (!above || k.time < above->time)) above = &k;
    }
    if (!below) return above->color;
    if (!above) return below->color;
    const float span = above->time - below->time;
    return span <= 0.f ? below->color : Color::Lerp(below->color, above->color, (t - below->time) / span);
}

}  // namespace engine
