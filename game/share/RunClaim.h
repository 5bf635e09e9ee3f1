#pragma once
#include <string>

#include "game/levels/BridgeRun.h"
#include "game/share/BridgeCode.h"

namespace game {

// What a run gave, as a code carries it, and the line that tells it.
class RunClaim {
public:
    static BridgeCode::Claim Of(const BridgeRun::Result& r);
    static std::string Line(const BridgeCode::Claim& c);
};

}  // namespace game
