/*
 * Reduces a finished run to the whole numbers a bridge code carries, and prints such a claim as
 * one line for PlayCodeCommand.
 */
#include "game/share/RunClaim.h"

#include <cmath>

namespace game {

using Outcome = BridgeCode::Outcome;

BridgeCode::Claim RunClaim::Of(const BridgeRun::Result& r) {
    BridgeCode::Claim c;
    switch (r.outcome) {
        case BridgeRun::Outcome::NotBuilt: return c;
        case BridgeRun::Outcome::Passed: c.outcome = Outcome::Passed; break;
        case BridgeRun::Outcome::Lost: c.outcome = Outcome::Lost; break;
        case BridgeRun::Outcome::Undecided: c.outcome = Outcome::Undecided; break;
    }
    c.stars = r.stars;
    // The money left is rounded down, so a part unit spent counts whole: budget 1000 with 249.5
    // left costs 1000 - 249 = 751.
    c.cost = int(r.budget) - int(std::floor(r.money));
    c.arrival = r.steps;
    return c;
}

std::string RunClaim::Line(const BridgeCode::Claim& c) {
    return std::string(BridgeCode::Name(c.outcome)) + "  stars " + std::to_string(c.stars) + "  cost " +
           std::to_string(c.cost) + "  step " + std::to_string(c.arrival);
}

}  // namespace game
