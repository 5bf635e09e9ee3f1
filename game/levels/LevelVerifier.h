#pragma once
#include <string>
#include <vector>

#include "game/construction/BridgeFile.h"
#include "game/levels/BridgeRun.h"

namespace engine {
class CommandHost;
}

namespace game {

// trestle --verify-levels: every level of the catalogue played with its reference bridges
// (assets/solutions/level-NN.json) and with no bridge at all; one line per level and
// bridge, and status 1 when a bridge does not earn what its name promises.
class LevelVerifier {
public:
    static constexpr const char* kOption = "--verify-levels";
    static const char* Usage();
    static int Main(const std::vector<std::string>& args, engine::CommandHost& host);

    // What a bridge of that name must do on that level; empty when it did.
    static std::string Judge(const std::string& name, int level, const BridgeRun::Result& r);

private:
    struct Options {
        int level = -1;  // every level
        std::string bridge;
        bool window = false;
        BridgeRun::Picture picture;
    };
    static bool Parse(const std::vector<std::string>& args, Options& o, std::string& error);
    static int LevelCount(engine::CommandHost& host);
    static std::string SolutionsPath(const engine::CommandHost& host, int level);
    static int VerifyLevel(engine::CommandHost& host, int level, const Options& o);
    static void Print(int level, const std::string& name, const BridgeRun::Result& r);
};

}  // namespace game
