#pragma once
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

struct GradientKey {
    Color color;
    float time = 0.f;  // 0..1
};

// Colours blended between keys by time; before the first key and after the last the
// nearest key's colour holds. The keys may be in any order.
struct Gradient {
    std::vector<GradientKey> colorKeys;
    Color Evaluate(float t) const;
};

}  // namespace engine
