#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Per-renderer values that override what the material says ("_Load" for bars). A block holds
// one or two names, so a flat list serves; copying one over a block with the same names, as
// every bar does every frame, allocates nothing.
class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name, float fallback = 0.f) const;

private:
    std::vector<std::pair<std::string, float>> floats;
};

}  // namespace engine
