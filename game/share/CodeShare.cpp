#include "game/share/CodeShare.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Clipboard.h"
#include "engine/platform/LaunchLink.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/construction/BridgeKeeper.h"
#include "game/core/GameManager.h"
#include "game/core/Saves.h"
#include "game/custom/CustomLevels.h"
#include "game/levels/CargoDraw.h"
#include "game/levels/LevelManager.h"
#include "game/share/RunSteps.h"
#include "game/ui/LocalisedTexts.h"
#include "game/ui/UIManager.h"

namespace game {

using Outcome = BridgeCode::Outcome;

namespace {

const std::string& Localised(const std::string& key) {
    return LocalisedTexts::For(engine::Prefs::GetString("Language")).Text(key);
}

void Notify(const std::string& key) {
    if (UIManager* ui = UIManager::uIManager.Get()) ui->Notification(Localised(key));
}

const char* RefusalKey(BridgeCode::Refusal r) {
    switch (r) {
        case BridgeCode::Refusal::Newer: return "code_newer";
        case BridgeCode::Refusal::UnknownLevel: return "code_unknown_level";
        default: return "code_damaged";
    }
}

bool Decided(const LevelManager& lm) { return lm.level_win || lm.level_loss; }

// The same bars in the same order, whatever the runs remembered of them.
bool SameBars(const Bridge& a, const Bridge& b) {
    return std::equal(a.bars.begin(), a.bars.end(), b.bars.begin(), b.bars.end(),
                      [](const Bridge::Member& x, const Bridge::Member& y) {
                          return x.kind == y.kind && x.from == y.from && x.to == y.to;
                      });
}

}  // namespace

void CodeShare::Awake() { codeShare = this; }

void CodeShare::Start() {
    opened = std::move(pending);
    pending.reset();
    if (linkOpened) return;
    linkOpened = true;
    // The fragment is "b=CODE"; the code is what follows the name.
    const std::string fragment = engine::LaunchLink::Fragment();
    if (fragment.rfind("b=", 0) == 0) Open(fragment.substr(2));
}

void CodeShare::Update() {
    const LevelManager* lm = LevelManager::levelManager.Get();
    if (opened && !told && lm && Decided(*lm)) TellMatch();
}

void CodeShare::Copy() {
    const std::optional<std::string> code = Current().Text();
    if (!code) {
        engine::Log::Line("Code: this bridge does not fit in a code");
        return;
    }
    const std::string page = engine::LaunchLink::PageAddress();
    engine::Clipboard::SetText(page.empty() ? *code : page + "#b=" + *code);
    engine::Log::Line("Code copied: " + *code);
    Notify("code_copied");
}

void CodeShare::Paste() { Open(engine::Clipboard::Text()); }

void CodeShare::Open(const std::string& text) {
    const LevelManager* lm = LevelManager::levelManager.Get();
    BridgeKeeper* keeper = BridgeKeeper::bridgeKeeper.Get();
    if (!lm || !keeper) return;
    BridgeCode::Reading read = BridgeCode::Read(text, int(lm->levellist.size()));
    if (!read.code) {
        engine::Log::Line(std::string("Code refused: ") + BridgeCode::Why(read.refusal));
        Notify(RefusalKey(read.refusal));
        return;
    }
    // A first start builds level 0 whatever the level asked for, until there is progress on
    // record; the progress as it stands is that record.
    if (!engine::Prefs::HasKey("Saving") || engine::Prefs::GetString("Saving").empty())
        if (Saves* saves = Saves::saves.Get()) saves->Saving();
    pending = std::move(read.code);
    // The sender's train, vehicle for vehicle, so that the same run can follow.
    CargoDraw::Fix({pending->loads.begin(), pending->loads.end()});
    // A level code brings its level; a catalogue level's code leaves a level of one's own.
    CustomLevels::Choose(pending->custom);
    if (pending->custom) CustomLevels::Keep(*pending->custom);
    keeper->Open(pending->custom ? -1 : pending->level, pending->bridge);
}

// On a result panel the bridge that ran and what it gave; in build mode the bars standing.
BridgeCode CodeShare::Current() const {
    BridgeCode code;
    const LevelManager* lm = LevelManager::levelManager.Get();
    const BridgeKeeper* keeper = BridgeKeeper::bridgeKeeper.Get();
    if (lm && lm->Cur_Level < 0) code.custom = CustomLevels::Chosen();
    if (lm && !code.custom) code.level = lm->Cur_Level;
    for (const size_t load : CargoDraw::DrawnOrder()) code.loads.push_back(int(load));
    if (lm && keeper && Decided(*lm) && keeper->runBridge()) {
        code.bridge = *keeper->runBridge();
        code.claim = RunClaimed();
    } else {
        std::vector<engine::Ref<Bar>> bars;
        code.bridge = BridgeKeeper::BarsStanding(bars);
    }
    return code;
}

BridgeCode::Claim CodeShare::RunClaimed() const {
    const LevelManager& lm = *LevelManager::levelManager;
    BridgeCode::Claim c;
    c.outcome = lm.level_win ? Outcome::Passed : Outcome::Lost;
    if (lm.level_win && size_t(lm.Cur_Level) < lm.levellist.size()) c.stars = lm.levellist[size_t(lm.Cur_Level)].stars;
    if (const GameManager* gm = GameManager::gameManager.Get())
        c.cost = int(gm->LevelBudget) - int(std::floor(gm->CurrentBudget));
    if (const RunSteps* steps = RunSteps::runSteps.Get()) c.arrival = steps->steps;
    return c;
}

// Only a run of the bridge as pasted can match; a code copied before any run claims nothing.
void CodeShare::TellMatch() {
    told = true;
    if (opened->claim.outcome == Outcome::None) return;
    const BridgeKeeper* keeper = BridgeKeeper::bridgeKeeper.Get();
    const bool same = keeper && keeper->runBridge() && SameBars(*keeper->runBridge(), opened->bridge) && RunClaimed().SameRun(opened->claim);
    engine::Log::Line(same ? "Code: the run matched the sender's" : "Code: the run did not match the sender's");
    for (const engine::Ref<engine::Text>& note : matchNotes) {
        if (!note) continue;
        note->text = Localised(same ? "code_matched" : "code_not_matched");
        if (engine::Transform* pill = note->transform()->parent()) pill->gameObject()->SetActive(true);
    }
}

}  // namespace game
