#pragma once
#include <map>
#include <string>

namespace engine {

// Per-renderer values that override what the material says ("_Load" for bars).
class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.f) const;

private:
    std::map<std::string, float> floats;
};

}  // namespace engine
