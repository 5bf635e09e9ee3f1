/*
 * Lists what separates a fresh set of assets from the committed set, one text line per problem.
 * Differences walks the given subfolders, takes sorted file names from Names on both sides, and
 * picks the pixel or the byte comparison by file extension. It works by name in two passes, so a
 * renamed file shows up twice: once as not committed and once as no longer made.
 */
#include "tools/check/AssetComparison.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tools/art/PngFile.h"

namespace check {

namespace fs = std::filesystem;

std::vector<std::string> AssetComparison::Names(const fs::path& folder) {
    std::vector<std::string> names;
    // A folder that does not exist gives an empty list instead of an exception, so its files are
    // reported one by one.
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; the binary search in Differences needs sorted names, and the
    // report keeps a steady order.
    std::sort(names.begin(), names.end());
    return names;
}

bool AssetComparison::SameFile(const fs::path& a, const fs::path& b) {
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    // With both end iterators given, a file that is only the beginning of the other counts as
    // different.
    return std::equal(std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(fb), std::istreambuf_iterator<char>());
}

bool AssetComparison::SamePixels(const fs::path& a, const fs::path& b) {
    art::Canvas ca = art::PngFile::Load(a.string()), cb = art::PngFile::Load(b.string());
    if (ca.Width() != cb.Width() || ca.Height() != cb.Height()) return false;
    for (int y = 0; y < ca.Height(); ++y)
        for (int x = 0; x < ca.Width(); ++x) {
            art::Color p = ca.At(x, y), q = cb.At(x, y);
            // Colour is ignored where both pixels are fully transparent: (255, 0, 0, 0) equals (0,
            // 0, 0, 0).
            if (p.a != q.a || (p.a > 0 && (p.r != q.r || p.g != q.g || p.b != q.b))) return false;
        }
    return true;
}

std::vector<std::string> AssetComparison::Differences(const fs::path& fresh, const fs::path& committed,
                                                      const std::vector<std::string>& subfolders) {
    std::vector<std::string> problems;
    for (const std::string& sub : subfolders) {
        const std::vector<std::string> made = Names(fresh / sub), kept = Names(committed / sub);
        for (const std::string& name : made) {
            fs::path ours = fresh / sub / name, theirs = committed / sub / name;
            if (!fs::exists(theirs)) problems.push_back(sub + "/" + name + " is generated but not committed");
            else if (fs::path(name).extension() == ".png" ? !SamePixels(ours, theirs) : !SameFile(ours, theirs))
                problems.push_back(sub + "/" + name + " differs from what its generator makes");
        }
        for (const std::string& name : kept)
            if (!std::binary_search(made.begin(), made.end(), name))
                problems.push_back(sub + "/" + name + " is committed but no generator makes it");
    }
    return problems;
}

}  // namespace check
