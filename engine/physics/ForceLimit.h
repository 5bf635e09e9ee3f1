#pragma once
#include <limits>

#include "engine/scene/Types.h"

namespace engine {

// A force in newtons that may be unlimited. Scene files write an unlimited one as the text
// "Infinity" (JSON has no infinity) or leave it out; null reads as unlimited too.
struct ForceLimit {
    float newtons = std::numeric_limits<float>::infinity();

    ForceLimit() = default;
    ForceLimit(float n) : newtons(n) {}
    operator float() const { return newtons; }
    bool IsUnlimited() const { return newtons == std::numeric_limits<float>::infinity(); }
};

template <>
const TypeDesc* TypeOf<ForceLimit>();

}  // namespace engine
