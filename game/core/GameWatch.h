#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace game {

// What a stuck game looks like to random play (trestle --monkey): the loading screen still
// up long after the level should have been built, or a train run that has gone on for two
// minutes of game time with neither the win nor the loss panel.
class GameWatch {
public:
    static constexpr double kLongestLoading = 10;  // seconds
    static constexpr double kLongestRun = 120;     // seconds of game time

    std::string operator()(engine::Engine& engine, double seconds);

private:
    double loading = 0;
    double running = 0;
};

}  // namespace game
