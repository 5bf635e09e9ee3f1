// Checks that the committed pictures and sounds are what the generators make today:
// compare_assets FRESH_ASSETS COMMITTED_ASSETS
#include <cstdio>
#include <exception>

#include "tools/check/AssetComparison.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FRESH_ASSETS COMMITTED_ASSETS\n", argv[0]);
        return 2;
    }
    try {
        auto problems = check::AssetComparison::Differences(argv[1], argv[2], {"sprites", "sounds"});
        for (const auto& line : problems) std::printf("%s\n", line.c_str());
        if (!problems.empty()) std::printf("Regenerate them with: ninja assets\n");
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "compare_assets: %s\n", e.what());
        return 1;
    }
}
