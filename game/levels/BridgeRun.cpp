/*
 * Plays a given bridge on a level without a player and reports how it went. Play writes a made-up
 * progress record, loads the scene, enters build mode, draws the bridge and hands over to Watch.
 * Watch starts the run, counts physics steps until a win, a loss or the time limit, and fills in
 * the result, with a hash of where the cars ended up. The managers are reached through their
 * static slots, so they can be used only after the scene has loaded.
 */
#include "game/levels/BridgeRun.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

#include "engine/app/CommandHost.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/construction/BarCreator.h"
#include "game/construction/BridgeBuilder.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Prefs;

namespace {

// The start-up sequence and the menu settle in a few frames.
constexpr int kSettleFrames = 3;

// The largest load at either end of any bar under barParent at this moment; Watch calls it each
// step to find the peak of the run. Children without a Bar are passed over.
float HighestBarLoad() {
    const BarCreator* creator = BarCreator::barCreator.Get();
    float highest = 0;
    if (!creator || !creator->barParent) return 0;
    for (size_t i = 0; i < creator->barParent->childCount(); ++i) {
        const Bar* bar = creator->barParent->GetChild(i)->gameObject()->GetComponent<Bar>();
        if (!bar) continue;
        float start = 0, end = 0;
        Bar::ReadLoad(bar->StartJoint, start);
        Bar::ReadLoad(bar->EndJoint, end);
        highest = std::max({highest, start, end});
    }
    return highest;
}

// One round of 64-bit FNV-1a over the float's four bytes, lowest first by shifting, so the
// machine's byte order does not matter. It works on exact bits: the smallest difference in a value
// changes the hash, and 0.0 and -0.0 count as different.
void HashBits(uint64_t& hash, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) hash = (hash ^ ((bits >> (8 * i)) & 0xFFu)) * 0x100000001B3ull;
}

// Walks the tree parent first, in child order, so the order of the objects is part of the result.
// Objects without a body add nothing themselves, but their children are still visited.
void HashCars(uint64_t& hash, const engine::Transform& t) {
    for (const engine::Transform* child : t.Children()) {
        if (child->gameObject()->GetComponent<engine::Rigidbody2D>()) {
            const engine::Vec3 p = child->position();
            const engine::Quat q = child->rotation();
            for (const float v : {p.x, p.y, q.z, q.w}) HashBits(hash, v);
        }
        HashCars(hash, *child);
    }
}

// What the bridge's gem-priced bars cost, rounded up: the checker's player is given that
// many gems, so that a bridge that uses the gem kind can be drawn.
int GemPrice(const Bridge& bridge) {
    const BarCreator* creator = BarCreator::barCreator.Get();
    if (!creator) return 0;
    float price = 0;
    for (const Bridge::Member& m : bridge.bars) {
        if (m.kind < 0 || size_t(m.kind) >= creator->Bars.size() || !creator->Bars[size_t(m.kind)]) continue;
        const engine::GameObject& kind = *creator->Bars[size_t(m.kind)];
        const Bar* bar = kind.GetComponent<Bar>();
        // A template's Cost is negative, hence the minus. Each bar is rounded up by itself: at a
        // Cost of -2, two bars of length 1.6 come to 3.2 each and count as 4 + 4 = 8, not 7.
        if (bar && kind.tag == "Carbon") price += std::ceil(-bar->Cost * (m.to - m.from).Length());
    }
    return int(price);
}

}  // namespace

const char* BridgeRun::Name(Outcome o) {
    switch (o) {
        case Outcome::NotBuilt: return "not-built";
        case Outcome::Passed: return "passed";
        case Outcome::Lost: return "lost";
        case Outcome::Undecided: return "undecided";
    }
    return "";
}

// A player who has reached the level and has seen the tutorial; the gems the bridge needs are
// given after the start (the start-up sequence takes the balance from the record).
void BridgeRun::Prepare(int level) {
    engine::Random::Seed(0);
    // Wipes all preferences, so it must come before the values set below, and whoever calls Play
    // loses what was stored.
    Prefs::DeleteAll();
    const std::string n = std::to_string(level);
    Prefs::SetString("Saving", "{\"crystals\":0,\"level\":" + n + ",\"cur_sucha\":0,\"star_count\":" +
                                   std::to_string(3 * level) + ",\"levellist\":[],\"suchalist\":[]}");
    Prefs::SetInt("CurLevel", level);
    Prefs::SetInt("Educated", 1);
}

BridgeRun::Result BridgeRun::Play(engine::CommandHost& host, int level, const Bridge& bridge, const Picture& picture) {
    // Must precede the loading of the scene, whose start-up reads the record.
    Prepare(level);
    auto engine = host.MakeEngine();
    engine->LoadNow(0);
    auto frame = [&] { host.Frame(*engine); };
    for (int i = 0; i < kSettleFrames; ++i) frame();
    Result r;
    if (!UIManager::uIManager || !LevelManager::levelManager || !GameManager::gameManager) {
        r.why = "the scene has no interface, level or game manager";
        return r;
    }
    if (const int gems = GemPrice(bridge)) GameManager::gameManager->StarGemsUpdate(0, gems);
    UIManager::uIManager->PlayScene();
    frame();
    r.why = BridgeBuilder::Build(bridge, frame);
    // Taken before the check on why, so a bridge that could not be built still reports its budget
    // and the money left.
    r.budget = GameManager::gameManager->LevelBudget;
    r.money = GameManager::gameManager->CurrentBudget;
    if (!r.why.empty()) return r;
    Watch(*engine, host, r, picture);
    return r;
}

void BridgeRun::Watch(engine::Engine& engine, engine::CommandHost& host, Result& r, const Picture& picture) {
    const LevelManager& lm = *LevelManager::levelManager;
    long steps = 0;
    bool decided = false;
    // Set before the run starts, so that the first step counts too. Once the run is decided,
    // further steps in the same frame leave the count and the peak load alone.
    engine.onFixedStep = [&] {
        if (decided) return;
        ++steps;
        r.load = std::max(r.load, HighestBarLoad());
        decided = lm.level_win || lm.level_loss;
    };
    UIManager::uIManager->Play();
    // Adding a half rounds to the nearest step where the cast alone would cut down: with steps of
    // 0.02 s, a picture at 1.5 s falls on step 75 even if the division lands just below it.
    const long limit = long(kTimeLimit / engine::Time::fixedDeltaTime + 0.5f);
    long shot = picture.file.empty() ? -1 : long(picture.at / engine::Time::fixedDeltaTime + 0.5f);
    while (!decided && steps < limit) {
        host.Frame(engine);
        // Steps are looked at between frames, so the picture comes at the end of the first frame
        // that reaches its step. Setting shot to -1 makes it the only one; a run decided in an
        // earlier frame gives none.
        if (shot >= 0 && steps >= shot) {
            if (std::string why = host.Picture(engine, picture.file); !why.empty()) std::cerr << why << "\n";
            shot = -1;
        }
    }
    // The hook refers to locals of this function, so it must be gone before they are.
    engine.onFixedStep = nullptr;
    r.steps = int(steps);
    r.seconds = float(steps) * engine::Time::fixedDeltaTime;
    // A win is looked at first and prevails if both flags are set.
    r.outcome = lm.level_win ? Outcome::Passed : lm.level_loss ? Outcome::Lost : Outcome::Undecided;
    r.cars = 0xCBF29CE484222325ull;
    if (lm.Testers_parent) HashCars(r.cars, *lm.Testers_parent->transform());
    // The cast turns a negative level into a huge index, which fails the test and leaves the stars
    // alone.
    if (r.outcome == Outcome::Passed && size_t(lm.Cur_Level) < lm.levellist.size())
        r.stars = lm.levellist[size_t(lm.Cur_Level)].stars;
}

}  // namespace game
