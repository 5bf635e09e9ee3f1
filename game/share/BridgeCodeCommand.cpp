/*
 * Prints the code of a stored reference bridge and, on a second line, the run it claims. Main
 * reads the arguments, loads the level's bridges, plays the chosen one, and fills a BridgeCode
 * from that run and its loads before asking for the text. The failures it handles go to the error
 * stream with status 2, and it writes to standard output only once the code is complete.
 */
#include "game/share/BridgeCodeCommand.h"

#include <iostream>

#include "engine/data/LoadError.h"
#include "game/construction/BridgeFile.h"
#include "game/levels/BridgeRun.h"
#include "game/levels/CargoDraw.h"
#include "game/levels/LevelVerifier.h"
#include "game/share/BridgeCode.h"
#include "game/share/RunClaim.h"

namespace game {

const char* BridgeCodeCommand::Usage() {
    return "  --bridge-code LEVEL NAME [--claim passed|lost STARS STEP]\n"
           "                       print the code of a reference bridge and what its run gives;\n"
           "                       --claim writes that run into the code instead (for tests)\n";
}

namespace {

// Digits only and at most six of them, so std::stoi can neither throw nor overflow; a sign or a
// blank is refused.
std::optional<int> Whole(const std::string& text) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(text);
}

// The run a code is to claim, written after --claim.
std::optional<BridgeCode::Claim> ClaimOf(const std::vector<std::string>& words) {
    if (words.size() != 4 || words[0] != "--claim" || (words[1] != "passed" && words[1] != "lost")) return std::nullopt;
    const std::optional<int> stars = Whole(words[2]), step = Whole(words[3]);
    if (!stars || !step) return std::nullopt;
    BridgeCode::Claim c;
    c.outcome = words[1] == "passed" ? BridgeCode::Outcome::Passed : BridgeCode::Outcome::Lost;
    c.stars = *stars;
    c.arrival = *step;
    return c;
}

}  // namespace

int BridgeCodeCommand::Main(const std::vector<std::string>& args, engine::CommandHost& host) {
    const int count = LevelVerifier::LevelCount(host);
    const std::optional<int> level = args.size() >= 2 ? Whole(args[0]) : std::nullopt;
    const std::optional<BridgeCode::Claim> claimed =
        args.size() > 2 ? ClaimOf({args.begin() + 2, args.end()}) : std::optional<BridgeCode::Claim>{};
    if (!level || *level >= count || (args.size() > 2 && !claimed)) {
        std::cerr << kOption << ": usage:\n" << Usage() << "LEVEL from 0 to " << count - 1 << "\n";
        return 2;
    }
    BridgeFile::Bridges bridges;
    try {
        bridges = BridgeFile::Read(LevelVerifier::SolutionsPath(host, *level));
    } catch (const engine::LoadError& e) {
        std::cerr << kOption << ": " << e.what() << "\n";
        return 2;
    }
    const auto bridge = bridges.find(args[1]);
    if (bridge == bridges.end()) {
        std::cerr << kOption << ": level " << *level << " has no reference bridge \"" << args[1] << "\"\n";
        return 2;
    }
    BridgeCode code;
    code.level = *level;
    code.bridge = bridge->second;
    CargoDraw::Fix({});
    code.claim = RunClaim::Of(BridgeRun::Play(host, *level, code.bridge, {}));
    // Read after the run, so that the loads in the code belong to the train that crossed.
    for (const size_t load : CargoDraw::DrawnOrder()) code.loads.push_back(int(load));
    // The bridge is played even when a claim is given, because the claim names no cost and takes
    // it from that run.
    if (claimed) {
        const int cost = code.claim.cost;
        code.claim = *claimed;
        code.claim.cost = cost;
    }
    // The claim's numbers are range-checked only here: a STEP of 70000 passes Whole() but exceeds
    // the 16 bits of its field.
    const std::optional<std::string> text = code.Text();
    if (!text) {
        std::cerr << kOption << ": the bridge does not fit in a code\n";
        return 2;
    }
    std::cout << *text << "\n" << RunClaim::Line(code.claim) << "\n";
    return 0;
}

}  // namespace game
