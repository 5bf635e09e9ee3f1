#pragma once
#include <functional>
#include <string>

#include "game/construction/Bridge.h"

namespace game {

// Draws a stored bridge in build mode as a finger would: the toolbar button of each bar's
// kind, then a press on one end, a drag to the other and a release, one frame apiece, so
// that the budget, the deck rules and every refusal are the game's own.
class BridgeBuilder {
public:
    using FrameStep = std::function<void()>;

    explicit BridgeBuilder(FrameStep frame);
    // Empty when every bar was joined as stored; otherwise what stopped it, naming the bar.
    std::string Build(const Bridge& bridge);

private:
    std::string Draw(const Bridge::Member& bar);
    std::string ChooseKind(int kind) const;
    void Touch(int type, engine::Vec2 world);

    FrameStep frame;
};

}  // namespace game
