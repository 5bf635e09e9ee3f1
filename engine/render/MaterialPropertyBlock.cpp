/*
 * Keeps named numbers in a short list searched from the front; setting a known name replaces its
 * value, so no name appears twice, and an unknown one reads as the caller's fallback.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

namespace engine {

void MaterialPropertyBlock::SetFloat(const std::string& name, float value) {
    auto it = std::find_if(floats.begin(), floats.end(), [&](const auto& f) { return f.first == name; });
    if (it == floats.end()) floats.emplace_back(name, value);
    else it->second = value;
}

float MaterialPropertyBlock::GetFloat(const std::string& name, float fallback) const {
    auto it = std::find_if(floats.begin(), floats.end(), [&](const auto& f) { return f.first == name; });
    return it == floats.end() ? fallback : it->second;
}

}  // namespace engine
