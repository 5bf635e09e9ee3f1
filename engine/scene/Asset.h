#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

// Something loaded from assets/ by name: a sprite, a sound clip, a mesh, a font.
class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
};

// How a kind of asset is found by name. Each subsystem installs the loader for its kinds;
// a loader returns null for a name it does not know.
template <class A>
struct AssetLoader {
    static inline std::function<std::shared_ptr<A>(const std::string&)> load;
    static std::shared_ptr<A> Load(const std::string& n) { return load ? load(n) : nullptr; }
};

}  // namespace engine
