/*
 * Brings a game session to the chosen level and draws a lattice there through simulated pointer
 * input, so bars pass through the game's own building code. The constructor does all of this:
 * saved progress, the click into the level, a raised budget, then bar after bar until the count is
 * used up. The counting methods read the resulting scene, and the run is started through the type
 * registry. Calls depend on the game's global managers, which must exist by then.
 */
#include "LevelBridge.h"

#include <algorithm>
#include <string>

#include "engine/physics/HingeJoint2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObjectTemplates.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/construction/BarCreator.h"
#include "game/core/GameManager.h"
#include "game/ui/UIManager.h"

using engine::Vec2;

namespace {

constexpr int kRoad = 0, kSteel = 2;  // toolbar kinds
// The highest row drawn: a point on the build limit itself (4) lands a hair above it after
// the round trip through the screen, and is refused.
constexpr float kHighestRow = 3.f;

float AnchorX(const engine::Ref<engine::GameObject>& a) { return a->transform()->position().x; }

}  // namespace

void LevelBridge::PrepareProgress() {
    const std::string level = std::to_string(kLevel);
    // The level number goes both into this saved text and into its own key below.
    engine::Prefs::SetString("Saving", "{\"crystals\":0,\"level\":" + level +
                                           ",\"cur_sucha\":0,\"star_count\":99,\"levellist\":[],\"suchalist\":[]}");
    engine::Prefs::SetInt("CurLevel", kLevel);
    engine::Prefs::SetInt("Educated", 1);
}

LevelBridge::LevelBridge(int bars) {
    GameSession::Options o;
    // Runs before the scene is loaded, so the game starts with this progress already stored.
    o.prepare = PrepareProgress;
    game = std::make_unique<GameSession>(o);
    auto* play = game->engine().scene().Find("Canvas/MainMenuBack_Pan/StartPan/PlayBtn");
    play->GetComponent<engine::Button>()->Click();
    game->Frame();
    game::GameManager::gameManager->CurrentBudget = 1e9f;  // the bench pays for any bridge

    const game::BarCreator& creator = *game::BarCreator::barCreator;
    // When the extra left anchor exists and is active, both ends of the deck come from the extra
    // pair; the height is still taken from the ordinary left anchor.
    const bool dop = creator.PointDopLeft && creator.PointDopLeft->activeInHierarchy();
    const float left = AnchorX(dop ? creator.PointDopLeft : creator.PointStartLeft);
    const float right = AnchorX(dop ? creator.PointDopRight : creator.PointStartRight);
    const float y0 = creator.PointStartLeft->transform()->position().y;
    const int width = int(right - left);
    int drawn = 0;
    auto bar = [&](Vec2 a, Vec2 b, int kind) {
        // Counts attempts, not bars accepted: a bar the game refuses still uses up its turn. Once
        // the count is reached, further calls do nothing, and the checks in the row loops only
        // save idle passes.
        if (drawn++ < bars) Draw(a, b, kind);
    };
    auto at = [&](int i, int row) { return Vec2{left + float(i), y0 + float(row)}; };
    // Whole rows only: a deck at -2 gives 5 rows, the top one at 3. A width of 17 would mean 17
    // deck bars, one post and 51 panel bars, 69 in all, before the first row's second diagonals.
    const int rows = int(kHighestRow - y0);
    for (int i = 0; i < width; ++i) bar(at(i, 0), at(i + 1, 0), kRoad);
    for (int row = 0; row < rows && drawn < bars; ++row) {
        bar(at(0, row), at(0, row + 1), kSteel);
        for (int i = 0; i < width; ++i) {
            bar(at(i, row), at(i + 1, row + 1), kSteel);
            bar(at(i + 1, row), at(i + 1, row + 1), kSteel);
            bar(at(i, row + 1), at(i + 1, row + 1), kSteel);
        }
        for (int i = 0; i < width; ++i) bar(at(i + 1, row), at(i, row + 1), kSteel);
    }
    // Beyond the panels: braces over the chords above the deck and along the posts.
    for (int span : {2, 3}) {
        // Starts at row 1 to leave the deck to its road pieces. A span must end within the width,
        // so a width of 17 gives 16 braces of length two in a row.
        for (int row = 1; row <= rows && drawn < bars; ++row)
            for (int i = 0; i + span <= width; ++i) bar(at(i, row), at(i + span, row), kSteel);
        for (int row = 0; row + span <= rows && drawn < bars; ++row)
            for (int i = 0; i <= width; ++i) bar(at(i, row), at(i, row + span), kSteel);
    }
    game->Frame();  // refused bars go at the end of a frame
}

int LevelBridge::barCount() const { return int(Bars().childCount()); }

int LevelBridge::barJoints() const {
    int joints = 0;
    for (const engine::Transform* bar : Bars().Children())
        joints += int(bar->gameObject()->GetComponents<engine::HingeJoint2D>().size());
    return joints;
}

const engine::Transform& LevelBridge::Bars() const {
    return *game->engine().scene().Find("Level/Bar_Parent")->transform();
}

bool LevelBridge::Play() {
    const auto* info = engine::TypeRegistry::Get().FindComponent("UIManager");
    // Looks for the operation taking no arguments; the caller learns of a missing one from the
    // result.
    const engine::OpInfo* op = info ? info->FindOp("Play", 0) : nullptr;
    if (!op) return false;
    op->invoke(game::UIManager::uIManager.Get(), {});
    return true;
}

void LevelBridge::Draw(Vec2 from, Vec2 to, int kind) {
    game::UIManager::uIManager->ChangeBar(kind);
    // Press, drag and release each take a frame of their own, so one bar costs three frames.
    Pointer(int(engine::PointerInput::Type::Down), from);
    Pointer(int(engine::PointerInput::Type::Move), to);
    Pointer(int(engine::PointerInput::Type::Up), to);
}

void LevelBridge::Pointer(int type, Vec2 world) {
    // Projected afresh for each event, so the point stays right if the camera has moved between
    // frames.
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    engine::Input::Push({engine::PointerInput::Type(type), {p.x, p.y}, 0, 0});
    game->Frame();
}
