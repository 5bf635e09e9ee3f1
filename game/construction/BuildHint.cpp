#include "game/construction/BuildHint.h"

#include <cmath>
#include <exception>
#include <numbers>

#include "engine/math/Quat.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/construction/BarCreator.h"
#include "game/construction/BridgeFile.h"
#include "game/construction/BridgeKeeper.h"
#include "game/core/GameManager.h"
#include "game/levels/KnownCost.h"
#include "game/levels/LevelManager.h"
#include "game/ui/LocalisedTexts.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Vec2;

namespace {

const char* const kPassBridge = "pass";
const char* const kRoadTag = "Road";
// A ghost breathes between these shares of its colour's alpha, once in this many seconds.
constexpr float kFaintest = 0.45f, kBoldest = 1.f, kBreath = 1.4f;

bool SameBar(const Bridge::Member& a, const Bridge::Member& b) {
    return a.kind == b.kind && ((a.from == b.from && a.to == b.to) || (a.from == b.to && a.to == b.from));
}

// The template of a bar's kind, as the toolbar holds them.
const engine::GameObject* KindOf(const Bridge::Member& bar) {
    const BarCreator* creator = BarCreator::barCreator.Get();
    if (!creator || bar.kind < 0 || size_t(bar.kind) >= creator->Bars.size()) return nullptr;
    return creator->Bars[size_t(bar.kind)].Get();
}

bool IsRoad(const Bridge::Member& bar) {
    const engine::GameObject* kind = KindOf(bar);
    return kind && kind->tag == kRoadTag;
}

bool Built(const Bridge::Member& bar, const Bridge& standing) {
    for (const Bridge::Member& s : standing.bars)
        if (SameBar(bar, s)) return true;
    return false;
}

std::optional<Bridge> PassBridge(int level) {
    try {
        const BridgeFile::Bridges bridges = BridgeFile::Read(KnownCost::BridgesFile(level));
        if (const auto it = bridges.find(kPassBridge); it != bridges.end()) return it->second;
        engine::Log::Line("Hints: level " + std::to_string(level) + " has no pass bridge");
    } catch (const std::exception& e) {
        engine::Log::Line(std::string("Hints: ") + e.what());
    }
    return std::nullopt;
}

// The bars the player has standing, as the keeper takes them.
Bridge Standing() {
    Bridge bridge;
    const BarCreator* creator = BarCreator::barCreator.Get();
    if (!creator || !creator->barParent) return bridge;
    for (const engine::Transform* child : creator->barParent->Children())
        if (const Bar* bar = child->gameObject()->GetComponent<Bar>())
            if (auto member = BridgeKeeper::MemberOf(*bar, *creator)) bridge.bars.push_back(*member);
    return bridge;
}

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj && obj->activeSelf() != on) obj->SetActive(on);
}

}  // namespace

void BuildHint::Awake() { buildHint = this; }

void BuildHint::Start() {
    if (priceText) priceText->text = std::to_string(gemPrice);
    const LevelManager* lm = LevelManager::levelManager.Get();
    if (!lm) return;
    level = lm->Cur_Level;
    // A level of the player's own (-1) has no reference bridge to hint from.
    if (level < 0) return;
    pass = PassBridge(level);
    if (!pass) return;
    for (const int bar : Sitting().hinted) AddGhost(bar);
}

HintSitting& BuildHint::Sitting() {
    for (HintSitting& s : sittings)
        if (s.level == level) return s;
    return sittings.emplace_back(HintSitting{level, 0, {}});
}

void BuildHint::Update() {
    const LevelManager* lm = LevelManager::levelManager.Get();
    const UIManager* ui = UIManager::uIManager.Get();
    if (!lm || !ui || level < 0) return;
    if (lm->level_loss && !lossCounted) {
        lossCounted = true;
        ++Sitting().losses;
    }
    // Ghosts come only from hints, and hints only once the player is stuck.
    if (!pass || Sitting().losses < lossesBeforeHint) {
        Show(button, false);
        return;
    }
    if (ghostParent) Show(ghostParent->gameObject(), !ui->game_time);
    const Bridge standing = Standing();
    ShowGhosts(standing);
    const bool offered = NextBar(standing).has_value();
    Show(button, offered);
    Show(freeTag, offered && Sitting().hinted.empty());
    Show(priceTag, offered && !Sitting().hinted.empty());
}

// The bearing bars first, as the road across is what a player sees at once; each in drawing
// order, the first that is neither built nor shown already.
std::optional<int> BuildHint::NextBar(const Bridge& standing) const {
    if (!pass) return std::nullopt;
    for (const bool road : {false, true})
        for (size_t i = 0; i < pass->bars.size(); ++i) {
            const Bridge::Member& bar = pass->bars[i];
            bool shown = false;
            for (const Ghost& g : ghosts) shown = shown || g.bar == int(i);
            if (IsRoad(bar) == road && !shown && !Built(bar, standing)) return int(i);
        }
    return std::nullopt;
}

void BuildHint::Hint() {
    const UIManager* ui = UIManager::uIManager.Get();
    if (!pass || !ui || ui->game_time || Sitting().losses < lossesBeforeHint) return;
    const std::optional<int> next = NextBar(Standing());
    if (!next || (!Sitting().hinted.empty() && !Pay())) return;
    Sitting().hinted.push_back(*next);
    AddGhost(*next);
}

// As a gem-priced bar is paid; without the gems the player hears why, as in the shop.
bool BuildHint::Pay() const {
    GameManager* gm = GameManager::gameManager.Get();
    if (!gm) return false;
    if (gm->CanPlaceItem(float(-gemPrice), true)) {
        gm->UpdateBudget(float(-gemPrice), true);
        return true;
    }
    if (UIManager* ui = UIManager::uIManager.Get())
        ui->Notification(LocalisedTexts::For(engine::Prefs::GetString("Language")).Text("no_gems"));
    return false;
}

// A bar of the kind's own look over a glow, laid where the pass bridge has it.
void BuildHint::AddGhost(int bar) {
    if (!ghost || !ghostParent || bar < 0 || size_t(bar) >= pass->bars.size()) return;
    const Bridge::Member& m = pass->bars[size_t(bar)];
    const Vec2 d = m.to - m.from, mid = (m.from + m.to) * 0.5f;
    const float degrees = std::atan2(d.y, d.x) * 180.f / std::numbers::pi_v<float>;
    engine::GameObject* g = gameObject()->scene()->Instantiate(
        *ghost, {mid.x, mid.y, 0}, engine::Quat::AngleAxis(degrees, {0, 0, 1}), ghostParent.Get());
    auto* glow = g->GetComponent<engine::SpriteRenderer>();
    if (glow) glow->size = {d.Length() + glow->size.y, glow->size.y};
    const engine::Transform* child = g->transform()->GetChild(0);
    auto* look = child ? child->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    const engine::GameObject* kind = KindOf(m);
    const Bar* kindBar = kind ? kind->GetComponent<Bar>() : nullptr;
    if (look && kindBar && kindBar->barSpriteRenderer) {
        look->sprite = kindBar->barSpriteRenderer->sprite;
        look->size = {d.Length(), kindBar->barSpriteRenderer->size.y};
    }
    ghosts.push_back({bar, g, glow});
}

// Built bars need no ghost; the others breathe on the real clock, as time stands in build mode.
void BuildHint::ShowGhosts(const Bridge& standing) {
    const engine::SpriteRenderer* authored = ghost ? ghost->GetComponent<engine::SpriteRenderer>() : nullptr;
    const engine::Color base = authored ? authored->color : engine::Color{1, 1, 1, 0.5f};
    const float phase = float(std::sin(engine::Time::unscaledTime * 2 * std::numbers::pi / kBreath));
    const float alpha = base.a * (kFaintest + (kBoldest - kFaintest) * (0.5f + 0.5f * phase));
    for (const Ghost& g : ghosts) {
        Show(g.object, !Built(pass->bars[size_t(g.bar)], standing));
        if (g.glow) g.glow->color = {base.r, base.g, base.b, alpha};
    }
}

}  // namespace game
