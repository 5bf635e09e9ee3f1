#pragma once
#include <cstdint>
#include <string>

#include "game/construction/Bridge.h"

namespace engine {
class CommandHost;
class Engine;
}

namespace game {

// One level played with one stored bridge, in a fresh engine: the level is built as for a
// player who reached it, the bridge is drawn through BridgeBuilder, Play is pressed and the
// run goes on until its outcome or the time limit. Physics steps are counted, so the same
// bridge gives the same figures headless and in a window.
class BridgeRun {
public:
    enum class Outcome { NotBuilt, Passed, Lost, Undecided };
    struct Result {
        Outcome outcome = Outcome::NotBuilt;
        std::string why;  // why the bridge could not be built as stored
        int stars = 0;
        float budget = 0;   // the level's
        float money = 0;    // left after building
        float seconds = 0;  // of game time from Play to the outcome
        int steps = 0;      // physics steps from Play to the outcome
        float load = 0;     // highest share of its break force seen on a bar joint
        // FNV-1a of the bits of every car's and load's final position and rotation, in train
        // order: two builds that run the same agree on it to the last bit.
        uint64_t cars = 0;
    };
    // A picture of the run after so many seconds of it, when a window is open.
    struct Picture {
        std::string file;
        float at = 0;
    };

    static constexpr float kTimeLimit = 90;

    static Result Play(engine::CommandHost& host, int level, const Bridge& bridge, const Picture& picture);
    static const char* Name(Outcome o);

private:
    static void Prepare(int level);
    static void Watch(engine::Engine& engine, engine::CommandHost& host, Result& r, const Picture& picture);
};

}  // namespace game
