#pragma once
#include <string>
#include <vector>

#include "game/construction/BridgeFile.h"
#include "game/levels/BridgeRun.h"
#include "game/levels/CargoDraw.h"
#include "game/levels/LevelVariety.h"

namespace engine {
class CommandHost;
}

namespace game {

// trestle --verify-levels: every level of the catalogue played with its reference bridges
// (assets/solutions/level-NN.json) and with no bridge at all; one line per level and
// bridge, and status 1 when a bridge does not earn what its name promises. Every bridge
// carries the load the random source draws from seed 0, then every other load the level's
// train can draw, one summary line each. The whole catalogue is also checked for levels
// alike (LevelVariety).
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
    // Why the level's budget is too loose or too tight for the cheapest passing bridge paid in
    // money alone (cheapest below 0: none); empty when it is right.
    static std::string JudgeBudget(int level, float budget, float cheapest);
    // What a bridge of that name must not be made of; empty when it is not.
    static std::string JudgeKinds(const std::string& name, const Bridge& bridge);
    // The bridges every level's file must hold.
    static std::vector<std::string> Required(int level);

private:
    struct Options {
        int level = -1;  // every level
        std::string bridge;
        bool window = false;
        bool oneLoad = false;
        BridgeRun::Picture picture;
    };
    static bool Parse(const std::vector<std::string>& args, Options& o, std::string& error);
    // The catalogue's levels, their three-star bridges still to be read.
    static std::vector<LevelVariety::Look> Looks(engine::CommandHost& host);
    // Reads the level's bridges (its three-star one into threeStars) and plays them.
    static int VerifyLevel(engine::CommandHost& host, int level, const Options& o, Bridge& threeStars);
    // Plays one of them, its first run's result in first.
    static int VerifyBridge(engine::CommandHost& host, int level, const Options& o, const std::string& name,
                            const BridgeFile::Bridges& bridges, BridgeRun::Result& first);
    // The bridge played with every order of the slots' vehicles but the one drawn, which
    // passed or not as drawnPassed says.
    static int VerifyLoads(engine::CommandHost& host, int level, const std::string& name, const Bridge& bridge,
                           const std::vector<CargoDraw::Slot>& slots, bool drawnPassed);
    // Prints why the run failed its bridge's promise, if it did; 1 when it did.
    static int Fail(int level, const std::string& name, const std::string& load, const BridgeRun::Result& r);
    static void Print(int level, const std::string& name, const BridgeRun::Result& r);
};

}  // namespace game
