#pragma once
#include <string>

namespace engine {

// Where assets/ lives. Loaders of every kind build their file names from this root, so an
// installed game or a test with its own files can point them elsewhere.
class AssetPaths {
public:
    // The folder set last, or the source tree's assets/ folder by default.
    static std::string Root();
    static void SetRoot(std::string folder);
};

}  // namespace engine
