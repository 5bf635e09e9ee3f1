/*
 * Prints one comparable line for each stored bridge's run, without judging it. Main takes the
 * level count and the file paths from LevelVerifier, then reads and plays level by level.
 */
#include "game/levels/RunFingerprints.h"

#include <cinttypes>
#include <cstdio>
#include <iostream>

#include "engine/data/LoadError.h"
#include "game/construction/BridgeFile.h"
#include "game/levels/BridgeRun.h"
#include "game/levels/CargoDraw.h"
#include "game/levels/LevelVerifier.h"

namespace game {

namespace {

void PrintRun(int level, const std::string& name, const BridgeRun::Result& r) {
    char line[160];
    // Sixteen digits with leading zeros keep the hashes equally wide; PRIx64 fits the 64-bit type
    // on each platform.
    std::snprintf(line, sizeof line, "level %2d  %-12s %-10s stars %d  step %4d  cars %016" PRIx64, level, name.c_str(),
                  BridgeRun::Name(r.outcome), r.stars, r.steps, r.cars);
    std::cout << line << std::endl;
}

}  // namespace

const char* RunFingerprints::Usage() {
    return "  --run-fingerprints [--level N]\n"
           "                       every reference bridge's run as outcome, stars, step and a\n"
           "                       hash of the cars' final placement, one line each\n";
}

int RunFingerprints::Main(const std::vector<std::string>& args, engine::CommandHost& host) {
    const int count = LevelVerifier::LevelCount(host);
    int only = -1;
    // At most three digits are let through, so stoi can neither throw nor overflow.
    if (args.size() == 2 && args[0] == "--level" && !args[1].empty() && args[1].size() < 4 &&
        args[1].find_first_not_of("0123456789") == std::string::npos)
        only = std::stoi(args[1]);
    // Arguments that were not understood leave only at -1 and end here, as does a level beyond the
    // catalogue.
    if (!args.empty() && (only < 0 || only >= count)) {
        std::cerr << kOption << ": usage:\n" << Usage();
        return 2;
    }
    int unread = 0;
    for (int level = 0; level < count; ++level) {
        if (only >= 0 && level != only) continue;
        BridgeFile::Bridges bridges;
        try {
            bridges = BridgeFile::Read(LevelVerifier::SolutionsPath(host, level));
        } catch (const engine::LoadError& e) {
            std::cout << "level " << level << ": " << e.what() << std::endl;
            // An unreadable file does not stop the other levels, but makes the status 1.
            ++unread;
            continue;
        }
        for (const auto& [name, bridge] : bridges) {
            // Without a fixed order, each run draws its load anew.
            CargoDraw::Fix({});
            PrintRun(level, name, BridgeRun::Play(host, level, bridge, {}));
        }
    }
    return unread ? 1 : 0;
}

}  // namespace game
