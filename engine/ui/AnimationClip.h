#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace engine {

// Key frames from assets/animations/NAME.json: curves that move numbers of components on
// an object and its descendants, interpolated linearly between their keys.
class AnimationClip : public Asset {
public:
    struct Key {
        float time = 0.f;
        float value = 0.f;
    };
    // One animated number: a member of a field of a component on the object at path.
    struct Curve {
        std::string path;       // relative to the animated object; "" for itself
        std::string component;  // registered type name, such as "RectTransform"
        std::string field;      // "anchoredPosition.x", "color.a", "localScale.x"
        std::vector<Key> keys;  // by ascending time
        // Held at the first and last key outside their span.
        float Evaluate(float t) const;
    };

    float length = 0.f;  // seconds; the last key's time unless the file says otherwise
    bool loop = false;
    std::vector<Curve> curves;

    // Reads the file's form; a DataError names what is wrong.
    static std::shared_ptr<AnimationClip> FromJson(const std::string& name, const nlohmann::json& j);
    // The clip of that name under the asset root, or null when there is no such file.
    static std::shared_ptr<AnimationClip> Load(const std::string& name);
};

}  // namespace engine
