#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace check {

// Compares a freshly generated asset folder with the committed one. Pictures count as equal
// when their decoded pixels are; every other file must match byte for byte.
class AssetComparison {
public:
    // One line per problem: a file that differs, is missing from the committed folder, or is
    // committed but no longer generated. Looks only into the given subfolders.
    static std::vector<std::string> Differences(const std::filesystem::path& fresh,
                                                const std::filesystem::path& committed,
                                                const std::vector<std::string>& subfolders);

private:
    static bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);
    static bool SamePixels(const std::filesystem::path& a, const std::filesystem::path& b);
    static std::vector<std::string> Names(const std::filesystem::path& folder);
};

}  // namespace check
