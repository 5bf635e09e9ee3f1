#include "game/construction/BridgeKeeper.h"

#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Transform.h"
#include "game/construction/BarCreator.h"
#include "game/construction/BridgeBuilder.h"
#include "game/construction/GridSnap.h"
#include "game/construction/KeptBridges.h"
#include "game/construction/StressView.h"
#include "game/levels/LevelManager.h"
#include "game/run/RunReview.h"
#include "game/ui/Education.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Vec2;

namespace {

// A drawn bar is its kind's template cloned and named after it, a number behind two blanks.
int KindOf(const engine::GameObject& bar, const std::vector<engine::Ref<engine::GameObject>>& kinds) {
    for (size_t k = 0; k < kinds.size(); ++k) {
        if (!kinds[k]) continue;
        const std::string& name = kinds[k]->name;
        if (bar.name == name || bar.name.rfind(name + "  ", 0) == 0) return int(k);
    }
    return -1;
}

bool Teaching() {
    const Education* education = Education::education.Get();
    return education && education->Education_Pan && education->Education_Pan->activeSelf();
}

bool Drawing(const BarCreator& creator) {
    return creator.BarCreationStarted || (creator.barParent && creator.barParent->childCount() > 0);
}

}  // namespace

void BridgeKeeper::Awake() { bridgeKeeper = this; }

void BridgeKeeper::Start() {
    if (toEdit) {
        Bridge bridge = std::move(*toEdit);
        toEdit.reset();
        ShowOffer(false);
        if (UIManager* ui = UIManager::uIManager.Get()) ui->PlayScene();
        ShowReview(bridge);
        StartSequence(Draw(std::move(bridge)));
        return;
    }
    kept = KeptBridges::Read(LevelBuilt());
    if (kept && kept->bars.empty()) kept.reset();
    ShowOffer(kept.has_value());
}

void BridgeKeeper::Update() {
    const BarCreator* creator = BarCreator::barCreator.Get();
    if (!kept || !creator || !Drawing(*creator)) return;
    kept.reset();
    ShowOffer(false);
}

// Bound to the build view's Play button, ahead of the run itself.
void BridgeKeeper::Keep() {
    // A bridge half drawn again is not the player's: the kept one stays.
    if (drawing) return;
    std::vector<engine::Ref<Bar>> bars;
    run = BarsStanding(bars);
    if (!run->bars.empty()) KeptBridges::Write(LevelBuilt(), *run);
    if (StressView* view = StressView::stressView.Get()) view->Clear();
    if (RunReview* review = RunReview::runReview.Get()) review->Watch(bars);
}

void BridgeKeeper::Reviewed(const std::vector<float>& peaks, std::optional<size_t> broke, Bridge::Break place) {
    if (!run || run->bars.empty()) return;
    for (size_t i = 0; i < run->bars.size() && i < peaks.size(); ++i) run->bars[i].peak = peaks[i];
    if (broke && *broke < run->bars.size()) run->bars[*broke].firstBreak = place;
    KeptBridges::Write(LevelBuilt(), *run);
}

// A pass has moved the player on to the next level; the bridge belongs to this one.
void BridgeKeeper::EditBridge() { Open(LevelBuilt(), run.value_or(Bridge{})); }

void BridgeKeeper::Open(int level, Bridge bridge) {
    toEdit = std::move(bridge);
    if (level >= 0 && engine::Prefs::GetInt("CurLevel") != level) engine::Prefs::SetInt("CurLevel", level);
    if (UIManager* ui = UIManager::uIManager.Get()) ui->Restart();
}

void BridgeKeeper::Rebuild() {
    if (!kept) return;
    Bridge bridge = std::move(*kept);
    kept.reset();
    ShowOffer(false);
    ShowReview(bridge);
    StartSequence(Draw(std::move(bridge)));
}

// A touch a frame, as BridgeBuilder asks; bars that no longer fit are refused with the
// creator's own message and the rest are still drawn.
// Play waits for the last bar, or a run would start on part of the bridge.
// A first visit by a shared link opens on the tutorial, whose panel takes every touch: the
// bars are drawn once it has gone.
engine::Sequence BridgeKeeper::Draw(Bridge bridge) {
    SetDrawing(true);
    while (Teaching()) co_await engine::NextFrame{};
    if (zoom) zoom->Unzoom();
    BridgeBuilder builder(std::move(bridge), false);
    while (builder.Step()) co_await engine::NextFrame{};
    SetDrawing(false);
    if (!builder.result().empty()) engine::Log::Line("Bridges: not drawn again: " + builder.result());
}

void BridgeKeeper::SetDrawing(bool on) {
    drawing = on;
    if (play) play->interactable = !on;
}

void BridgeKeeper::ShowOffer(bool on) {
    if (offer && offer->activeSelf() != on) offer->SetActive(on);
}

void BridgeKeeper::ShowReview(const Bridge& bridge) {
    if (StressView* view = StressView::stressView.Get()) view->Show(bridge);
}

// The bars as they stand before the run moves them, in drawing order, with their components;
// a bar still being dragged is not part of the bridge.
Bridge BridgeKeeper::BarsStanding(std::vector<engine::Ref<Bar>>& bars) {
    Bridge bridge;
    const BarCreator* creator = BarCreator::barCreator.Get();
    if (!creator || !creator->barParent) return bridge;
    for (const engine::Transform* child : creator->barParent->Children()) {
        Bar* bar = child->gameObject()->GetComponent<Bar>();
        if (!bar) continue;
        if (auto member = MemberOf(*bar, *creator)) {
            bridge.bars.push_back(*member);
            bars.emplace_back(bar);
        }
    }
    return bridge;
}

std::optional<Bridge::Member> BridgeKeeper::MemberOf(const Bar& bar, const BarCreator& creator) {
    if (creator.BarCreationStarted && &bar == creator.CurrentBar.Get()) return std::nullopt;
    const int kind = KindOf(*bar.gameObject(), creator.Bars);
    if (kind < 0) return std::nullopt;
    // A bar stands at the middle of its two ends.
    const Vec2 from = bar.StartPosition;
    return Bridge::Member{kind, from, GridSnap::Round(bar.transform()->position().XY() * 2.f - from)};
}

int BridgeKeeper::LevelBuilt() {
    const LevelManager* lm = LevelManager::levelManager.Get();
    return lm ? lm->Cur_Level : -1;
}

}  // namespace game
