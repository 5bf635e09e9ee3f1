#pragma once
#include <vector>

namespace game {

// A level of the player's own: what a catalogue level says of its ground and train, and no
// more. It plays as a catalogue level does, earns nothing, and travels inside a code.
struct CustomLevel {
    static constexpr size_t kMaxWagons = 4;
    static constexpr int kWagonKinds = 3;

    float camSize = 5;
    bool extraAnchors = false;
    std::vector<int> wagons;  // behind the locomotive, each a wagon kind from 0
    int budget = 1000;
    bool operator==(const CustomLevel&) const = default;
};

}  // namespace game
