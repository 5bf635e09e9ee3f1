#pragma once
#include <functional>
#include <string>

#include "game/construction/Bridge.h"

namespace game {

// Draws a stored bridge in build mode as a finger would: the toolbar button of each bar's
// kind, then a press on one end, a drag to the other and a release, one frame apiece, so
// that the budget, the deck rules and every refusal are the game's own. Each Step does one
// touch; the caller lets a frame run between steps (the level checker runs it, the game
// waits for it in a sequence).
class BridgeBuilder {
public:
    using FrameStep = std::function<void()>;

    // The level checker stops at the first bar that does not join; a player's rebuild goes
    // on with the rest, as a hand would after a refused bar.
    BridgeBuilder(Bridge bridge, bool stopAtFault);
    // The next touch; false once the drawing is over.
    bool Step();
    // Empty when every bar was joined as stored; otherwise what went wrong, naming the bar.
    const std::string& result() const { return faults; }

    // The whole drawing with frame run between the steps, stopping at the first fault.
    static std::string Build(const Bridge& bridge, const FrameStep& frame);

private:
    enum class Phase { Press, Drag, Release, Settle, Removal, Judge };

    std::string Press();
    void Judge();
    void Fault(const std::string& why);
    void Finish();
    static std::string ChooseKind(int kind);
    static void Touch(int type, engine::Vec2 world);

    Bridge bridge;
    bool stopAtFault;
    size_t index = 0;
    Phase phase = Phase::Press;
    size_t joinedBefore = 0;
    bool tooLong = false;
    bool over = false;
    std::string faults;
};

}  // namespace game
