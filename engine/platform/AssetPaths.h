#pragma once
#include <string>

namespace engine {

// Where assets/ lives: the source tree's folder by default, or one set at start-up (tests,
// an installed game).
class AssetPaths {
public:
    static const std::string& Root();
    static void SetRoot(std::string path);
    // Root() + "/" + relative.
    static std::string Resolve(const std::string& relative);
};

}  // namespace engine
