#pragma once
#include <map>
#include <string>

namespace engine {

// Per-renderer values that override what the material says ("_Load" for bars).
class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.f) const;
    bool HasFloat(const std::string& name) const { return floats.count(name) != 0; }
    bool isEmpty() const { return floats.empty(); }
    void Clear() { floats.clear(); }

private:
    std::map<std::string, float> floats;
};

}  // namespace engine
