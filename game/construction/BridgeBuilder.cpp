/*
 * Replays a stored bridge as pointer input, so that each bar passes the same rules as one drawn by
 * hand. Step works through phases for one bar at a time: it pushes a press, a move and a release,
 * lets two more frames pass, and then judges by the number of bars standing. It returns true when
 * a frame must run before the next call and false once the build is over. Faults gather in one
 * text, and stopAtFault decides whether the first ends the build.
 */
#include "game/construction/BridgeBuilder.h"

#include <cmath>
#include <sstream>
#include <utility>

#include "engine/math/NumberRange.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/construction/BarCreator.h"
#include "game/core/GameManager.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Vec2;

namespace {

// Infinity equals its own rounded value, so the finite test is needed to keep it out.
bool OnGrid(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y) && p.x == std::round(p.x) && p.y == std::round(p.y); }

std::string Describe(size_t index, const Bridge::Member& bar) {
    auto at = [](Vec2 p) {
        std::ostringstream text;
        text << "(" << p.x << ", " << p.y << ")";
        return text.str();
    };
    return "bar " + std::to_string(index) + " (kind " + std::to_string(bar.kind) + ", " + at(bar.from) + " to " +
           at(bar.to) + ")";
}

bool OnScreen(Vec2 world) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    const engine::Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
    return s.x >= 0 && s.y >= 0 && s.x <= float(engine::Input::screenWidth) && s.y <= float(engine::Input::screenHeight);
}

// Counts all children of barParent, a bar still being drawn or waiting to go included, so it is
// meaningful just before a press and after the Removal phase.
size_t BarsJoined() {
    BarCreator* creator = BarCreator::barCreator.Get();
    return creator && creator->barParent ? creator->barParent->childCount() : 0;
}

}  // namespace

BridgeBuilder::BridgeBuilder(Bridge b, bool stop) : bridge(std::move(b)), stopAtFault(stop) {}

std::string BridgeBuilder::Build(const Bridge& bridge, const FrameStep& frame) {
    // Step merely queues input, so frame has to advance the game, or the press would never start a
    // bar.
    BridgeBuilder builder(bridge, true);
    while (builder.Step()) frame();
    return builder.result();
}

bool BridgeBuilder::Step() {
    if (!over && (!BarCreator::barCreator || !UIManager::uIManager)) {
        faults = "there is no bar creator to draw with";
        over = true;
    }
    while (!over) {
        // Null past the last bar, which the Press phase alone can meet: index moves on only
        // together with a return to that phase.
        const Bridge::Member* bar = index < bridge.bars.size() ? &bridge.bars[index] : nullptr;
        switch (phase) {
        case Phase::Press:
            if (!bar) {
                Finish();
            } else if (std::string why = Press(); !why.empty()) {
                Fault(why);
            } else {
                phase = Phase::Drag;
                return true;
            }
            break;
        case Phase::Drag:
            if (!BarCreator::barCreator->BarCreationStarted) {
                Fault("the press started no bar");
                break;
            }
            Touch(int(engine::PointerInput::Type::Move), bar->to);
            phase = Phase::Release;
            return true;
        case Phase::Release: {
            const BarCreator& creator = *BarCreator::barCreator;
            // Read before the release, while CurrentEndPoint is still this drag's loose end. If
            // the kind's limit is 4, a bar from (0, 0) to (6, 0) stops at (4, 0), differs from its
            // target and is marked too long, though the release may still join it.
            const Vec2 reached = creator.CurrentEndPoint ? creator.CurrentEndPoint->transform()->position().XY() : bar->from;
            tooLong = reached != bar->to;
            Touch(int(engine::PointerInput::Type::Up), bar->to);
            phase = Phase::Settle;
            return true;
        }
        case Phase::Settle:  // a refused bar is taken back by a sequence one frame after its release,
            phase = Phase::Removal;
            return true;
        case Phase::Removal:  // and is gone at the end of that frame
            phase = Phase::Judge;
            return true;
        case Phase::Judge:
            Judge();
            break;
        }
    }
    return false;
}

std::string BridgeBuilder::Press() {
    const Bridge::Member& bar = bridge.bars[index];
    if (!OnGrid(bar.from) || !OnGrid(bar.to)) return "an end is off the grid";
    if (!OnScreen(bar.from) || !OnScreen(bar.to)) return "an end is outside the build view";
    if (std::string why = ChooseKind(bar.kind); !why.empty()) return why;
    joinedBefore = BarsJoined();
    Touch(int(engine::PointerInput::Type::Down), bar.from);
    return "";
}

void BridgeBuilder::Judge() {
    // Tested first, so a bar cut short is reported for its length even if it was also refused.
    if (tooLong) return Fault("longer than its kind allows");
    if (BarsJoined() != joinedBefore + 1) return Fault("refused");
    ++index;
    phase = Phase::Press;
}

void BridgeBuilder::Fault(const std::string& why) {
    // Describe needs the index of the failed bar, so the text is built before index moves on.
    faults += (faults.empty() ? "" : "; ") + Describe(index, bridge.bars[index]) + ": " + why;
    over = stopAtFault;
    ++index;
    phase = Phase::Press;
}

void BridgeBuilder::Finish() {
    const GameManager* gm = GameManager::gameManager.Get();
    // Rounded down so that a small overrun still shows: -0.5 reads as -1 left, where plain
    // truncation would say 0.
    if (gm && gm->CurrentBudget < 0 && faults.empty())
        faults = "over budget: " + std::to_string(engine::Saturated<int>(std::floor(gm->CurrentBudget))) + " left";
    over = true;
}

// The toolbar button, as a tap on it: a locked kind's button does nothing.
std::string BridgeBuilder::ChooseKind(int kind) {
    const UIManager& ui = *UIManager::uIManager;
    const BarCreator& creator = *BarCreator::barCreator;
    if (kind < 0 || size_t(kind) >= ui.BarButtons.size() || size_t(kind) >= creator.Bars.size())
        return "there is no bar kind " + std::to_string(kind) + " in the toolbar";
    if (ui.BarButtons[size_t(kind)]) ui.BarButtons[size_t(kind)]->Click();
    // A click that changed nothing leaves another template chosen, and that is how a locked kind
    // is noticed.
    if (creator.BarToInstantiate != creator.Bars[size_t(kind)]) return "its kind is locked on this level";
    return "";
}

void BridgeBuilder::Touch(int type, Vec2 world) {
    // The camera is used unchecked because Press lets a bar through only after OnScreen has found
    // one.
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    engine::Input::Push({engine::PointerInput::Type(type), {s.x, s.y}, 0, 0});
}

}  // namespace game
