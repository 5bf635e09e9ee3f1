#pragma once
#include <string>
#include <vector>

#include "game/construction/BridgeFile.h"
#include "game/levels/BridgeRun.h"
#include "game/levels/CargoDraw.h"

namespace engine {
class CommandHost;
}

namespace game {

// trestle --verify-levels: every level of the catalogue played with its reference bridges
// (assets/solutions/level-NN.json) and with no bridge at all; one line per level and
// bridge, and status 1 when a bridge does not earn what its name promises. Every bridge
// carries the load the random source draws from seed 0; the pass and three-star bridges
// then carry every other load the level's train can draw, one summary line each.
class LevelVerifier {
public:
    static constexpr const char* kOption = "--verify-levels";
    static const char* Usage();
    static int Main(const std::vector<std::string>& args, engine::CommandHost& host);

    // What a bridge of that name must do on that level; empty when it did.
    static std::string Judge(const std::string& name, int level, const BridgeRun::Result& r);
    static int LevelCount(engine::CommandHost& host);
    // The level's reference bridges, next to the scene's own assets.
    static std::string SolutionsPath(const engine::CommandHost& host, int level);

private:
    struct Options {
        int level = -1;  // every level
        std::string bridge;
        bool window = false;
        BridgeRun::Picture picture;
    };
    static bool Parse(const std::vector<std::string>& args, Options& o, std::string& error);
    static int VerifyLevel(engine::CommandHost& host, int level, const Options& o);
    // The bridge played with every order of the slots' vehicles but the one drawn.
    static int VerifyLoads(engine::CommandHost& host, int level, const std::string& name, const Bridge& bridge,
                           const std::vector<CargoDraw::Slot>& slots);
    // Prints why the run failed its bridge's promise, if it did; 1 when it did.
    static int Fail(int level, const std::string& name, const std::string& load, const BridgeRun::Result& r);
    static void Print(int level, const std::string& name, const BridgeRun::Result& r);
};

}  // namespace game
