/*
 * Plays one bridge code without a window and turns the result into an exit status. The code is
 * read first, its loads and custom level are put in place through static calls, and then
 * BridgeRun::Play runs the bridge. RunClaim reduces that run to the form the sender's claim has,
 * so the two can be compared. The loads and the level have to be set before Play, which is not
 * handed them.
 */
#include "game/share/PlayCodeCommand.h"

#include <iostream>

#include "game/custom/CustomLevels.h"
#include "game/levels/BridgeRun.h"
#include "game/levels/CargoDraw.h"
#include "game/levels/LevelVerifier.h"
#include "game/share/BridgeCode.h"
#include "game/share/RunClaim.h"

namespace game {

const char* PlayCodeCommand::Usage() {
    return "  --play-code CODE     play a bridge code headless; status 0 if the run matches the\n"
           "                       sender's, 1 if not, 2 if the code is refused\n";
}

int PlayCodeCommand::Main(const std::vector<std::string>& args, engine::CommandHost& host) {
    if (args.size() != 1) {
        std::cerr << kOption << ": usage: " << kOption << " CODE\n";
        return 2;
    }
    BridgeCode::Reading read = BridgeCode::Read(args[0], LevelVerifier::LevelCount(host));
    if (!read.code) {
        std::cout << "refused: " << BridgeCode::Why(read.refusal) << "\n";
        return 2;
    }
    const BridgeCode& code = *read.code;
    CargoDraw::Fix({code.loads.begin(), code.loads.end()});
    CustomLevels::Choose(code.custom);
    const BridgeRun::Result r = BridgeRun::Play(host, code.level, code.bridge, {});
    if (r.outcome == BridgeRun::Outcome::NotBuilt) {
        std::cout << "not built: " << r.why << "\n";
        return 1;
    }
    const BridgeCode::Claim got = RunClaim::Of(r);
    std::cout << "run:  " << RunClaim::Line(got) << "\n";
    // With no claim to compare, a bridge that was built and run is enough for status 0, whatever
    // its outcome.
    if (code.claim.outcome == BridgeCode::Outcome::None) {
        std::cout << "the code carries no run to compare\n";
        return 0;
    }
    std::cout << "sent: " << RunClaim::Line(code.claim) << "\n";
    const bool same = got.SameRun(code.claim);
    std::cout << (same ? "matched" : "did not match") << "\n";
    return same ? 0 : 1;
}

}  // namespace game
