#include "game/construction/BridgeBuilder.h"

#include <cmath>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/construction/BarCreator.h"
#include "game/core/GameManager.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Vec2;

namespace {

bool OnGrid(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y) && p.x == std::round(p.x) && p.y == std::round(p.y); }

std::string Describe(size_t index, const Bridge::Member& bar) {
    auto at = [](Vec2 p) { return "(" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + ")"; };
    return "bar " + std::to_string(index) + " (kind " + std::to_string(bar.kind) + ", " + at(bar.from) + " to " +
           at(bar.to) + ")";
}

bool OnScreen(Vec2 world) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    const engine::Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
    return s.x >= 0 && s.y >= 0 && s.x <= float(engine::Input::screenWidth) && s.y <= float(engine::Input::screenHeight);
}

size_t BarsJoined() {
    BarCreator* creator = BarCreator::barCreator.Get();
    return creator && creator->barParent ? creator->barParent->childCount() : 0;
}

}  // namespace

BridgeBuilder::BridgeBuilder(FrameStep f) : frame(std::move(f)) {}

std::string BridgeBuilder::Build(const Bridge& bridge) {
    if (!BarCreator::barCreator || !UIManager::uIManager) return "there is no bar creator to draw with";
    for (size_t i = 0; i < bridge.bars.size(); ++i) {
        std::string why = Draw(bridge.bars[i]);
        if (!why.empty()) return Describe(i, bridge.bars[i]) + ": " + why;
    }
    const GameManager* gm = GameManager::gameManager.Get();
    if (gm && gm->CurrentBudget < 0) return "over budget: " + std::to_string(int(std::floor(gm->CurrentBudget))) + " left";
    return "";
}

std::string BridgeBuilder::Draw(const Bridge::Member& bar) {
    if (!OnGrid(bar.from) || !OnGrid(bar.to)) return "an end is off the grid";
    if (!OnScreen(bar.from) || !OnScreen(bar.to)) return "an end is outside the build view";
    if (std::string why = ChooseKind(bar.kind); !why.empty()) return why;
    BarCreator& creator = *BarCreator::barCreator;
    const size_t before = BarsJoined();
    Touch(int(engine::PointerInput::Type::Down), bar.from);
    if (!creator.BarCreationStarted) return "the press started no bar";
    Touch(int(engine::PointerInput::Type::Move), bar.to);
    const Vec2 reached = creator.CurrentEndPoint ? creator.CurrentEndPoint->transform()->position().XY() : bar.from;
    const bool tooLong = reached != bar.to;
    Touch(int(engine::PointerInput::Type::Up), bar.to);
    frame();  // a refused bar is taken away one frame after its release
    if (tooLong) return "longer than its kind allows";
    if (BarsJoined() != before + 1) return "refused";
    return "";
}

// The toolbar button, as a tap on it: a locked kind's button does nothing.
std::string BridgeBuilder::ChooseKind(int kind) const {
    const UIManager& ui = *UIManager::uIManager;
    const BarCreator& creator = *BarCreator::barCreator;
    if (kind < 0 || size_t(kind) >= ui.BarButtons.size() || size_t(kind) >= creator.Bars.size())
        return "there is no bar kind " + std::to_string(kind) + " in the toolbar";
    if (ui.BarButtons[size_t(kind)]) ui.BarButtons[size_t(kind)]->Click();
    if (creator.BarToInstantiate != creator.Bars[size_t(kind)]) return "its kind is locked on this level";
    return "";
}

void BridgeBuilder::Touch(int type, Vec2 world) {
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    engine::Input::Push({engine::PointerInput::Type(type), {s.x, s.y}, 0, 0});
    frame();
}

}  // namespace game
