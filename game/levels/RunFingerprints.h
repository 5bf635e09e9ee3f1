#pragma once
#include <string>
#include <vector>

namespace engine {
class CommandHost;
}

namespace game {

// trestle --run-fingerprints [--level N]: every level played with each of its reference
// bridges under the load drawn from seed 0, one line a run: its outcome, stars, the physics
// step of the outcome and a hash of the bits of every car's final placement. Two builds that
// print the same lines run the same; the browser build's checker is compared with the
// desktop's so (tests/web/).
class RunFingerprints {
public:
    static constexpr const char* kOption = "--run-fingerprints";
    static const char* Usage();
    static int Main(const std::vector<std::string>& args, engine::CommandHost& host);
};

}  // namespace game
