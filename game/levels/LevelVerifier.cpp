/*
 * Plays the catalogue's levels with stored bridges and turns the results into FAIL lines and an
 * exit status: 0 when all went well, 1 for failures, 2 when the run could not start as asked. Main
 * collects each level's look, VerifyLevel reads the bridges and sums their failures, and
 * VerifyBridge plays one of them, first with the drawn load and then through VerifyLoads with the
 * others. The Judge functions hold the rules and return an empty string for success. CargoDraw
 * keeps the chosen load between calls, so it has to be set before each Play and cleared
 * afterwards.
 */
#include "game/levels/LevelVerifier.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/app/CommandHost.h"
#include "engine/data/LoadError.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"

namespace game {

namespace fs = std::filesystem;
using Outcome = BridgeRun::Outcome;

namespace {

// From this level on a flat road deck must not carry the train: a truss is needed.
constexpr int kNaiveFailsFrom = 5;
// Before it the road is the only kind, so every bridge costs the same and earns the same stars.
constexpr int kStarBridgesFrom = 5;
// The first levels may leave more over the three-star threshold; on the others it lies a
// tenth above the cheapest known bridge paid in money at most, so that three stars mean a
// bridge close to it.
constexpr int kTightBudgetsFrom = 2;
constexpr float kThreeStarSlack = 0.1f;
// Must stay equal to the three-star limit in PassRating::For, or JudgeBudget measures against the
// wrong threshold.
constexpr int kThreeStarsLeft = 200;
// Toolbar kinds the promises name.
constexpr int kSteel = 2;
constexpr int kGemKind = 3;
// VerifyLevel puts a bridge without bars under this name, replacing one the file may hold under
// it.
const char* const kEmpty = "empty";

// Accepts the text only if strtof used it up to its end, so "12x" fails. Infinity, NaN and numbers
// too large for a float fail on isfinite. out is overwritten even when the result is false.
bool ReadNumber(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && !*end && std::isfinite(out);
}

bool Uses(const Bridge& bridge, int kind) {
    return std::any_of(bridge.bars.begin(), bridge.bars.end(), [&](const Bridge::Member& m) { return m.kind == kind; });
}

// 0 means that the name promises no stars, which lets Judge use the result as a condition.
int StarsPromised(const std::string& name) {
    return name == "one-star" ? 1 : name == "two-stars" ? 2 : name == "three-stars" ? 3 : 0;
}

std::string Promised(int stars) {
    return std::to_string(stars) + (stars == 1 ? " star" : " stars");
}

}  // namespace

const char* LevelVerifier::Usage() {
    return "  --verify-levels [--level N] [--bridge NAME] [--one-load] [--window] [--screenshot FILE --at SECONDS]\n"
           "                       play every level with its reference bridges and with none, each with\n"
           "                       every load its train can draw (--one-load: the first drawn only);\n"
           "                       status 1 if a bridge does not earn what its name says\n";
}

bool LevelVerifier::Parse(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--window" || a == "--one-load") {
            (a == "--window" ? o.window : o.oneLoad) = true;
            continue;
        }
        // Every option from here on takes a value. Without one, a known option is told apart from
        // an unknown one only for the message.
        if (i + 1 >= args.size()) {
            error = a == "--level" || a == "--bridge" || a == "--screenshot" || a == "--at" ? a + " needs a value"
                                                                                          : "unknown option " + a;
            return false;
        }
        // Takes the next argument whatever it looks like, even if it starts with dashes.
        const std::string& v = args[++i];
        float n = 0;
        // A value that fails its check falls through to the last branch: "--level 2.5" ends as
        // "bad option --level 2.5".
        if (a == "--level" && ReadNumber(v, n) && n >= 0 && n == std::floor(n)) o.level = int(n);
        else if (a == "--bridge") o.bridge = v;
        else if (a == "--screenshot") o.picture.file = v;
        else if (a == "--at" && ReadNumber(v, n) && n >= 0) o.picture.at = n;
        else {
            error = "bad option " + a + " " + v;
            return false;
        }
    }
    return true;
}

int LevelVerifier::Main(const std::vector<std::string>& args, engine::CommandHost& host) {
    Options o;
    std::string error;
    if (!Parse(args, o, error)) {
        std::cerr << kOption << ": " << error << "\n" << Usage();
        return 2;
    }
    // A screenshot needs a window too; the last argument is true when only the screenshot asks for
    // one.
    if ((o.window || !o.picture.file.empty()) && !host.OpenWindow(1280, 720, !o.window)) {
        std::cerr << kOption << ": no window could be opened\n";
        return 2;
    }
    std::vector<LevelVariety::Look> looks = Looks(host);
    const int count = int(looks.size());
    if (o.level >= count) {
        std::cerr << kOption << ": there is no level " << o.level << " (the catalogue has " << count << ")\n";
        return 2;
    }
    int failures = 0;
    // VerifyLevel fills in the three-star bridge of each look, which Repeats needs afterwards.
    for (int level = 0; level < count; ++level)
        if (o.level < 0 || o.level == level) failures += VerifyLevel(host, level, o, looks[size_t(level)].threeStars);
    // Only a full run compares levels: with --level, the three-star bridges of the others have not
    // been read.
    if (o.level < 0 && o.bridge.empty())
        for (const std::string& repeat : LevelVariety::Repeats(looks)) {
            std::cout << "FAIL " << repeat << "\n";
            ++failures;
        }
    std::cout << (failures ? std::to_string(failures) + " bridge(s) failed" : "every level verified") << "\n";
    return failures ? 1 : 0;
}

int LevelVerifier::LevelCount(engine::CommandHost& host) { return int(Looks(host).size()); }

// Loads scene 0 in an engine of its own and copies out what the comparison needs. Without a level
// manager the list is empty.
std::vector<LevelVariety::Look> LevelVerifier::Looks(engine::CommandHost& host) {
    auto engine = host.MakeEngine();
    engine->LoadNow(0);
    std::vector<LevelVariety::Look> looks;
    if (!LevelManager::levelManager) return looks;
    for (const Level& level : LevelManager::levelManager->levellist) {
        LevelVariety::Look look{level.cam_size, level.dop_points, {}, {}};
        // A null wagon becomes an empty name rather than being left out, so the others keep their
        // places in the comparison.
        for (const auto& wagon : level.vagons) look.vagons.push_back(wagon ? wagon->name : "");
        looks.push_back(look);
    }
    return looks;
}

std::string LevelVerifier::SolutionsPath(const engine::CommandHost& host, int level) {
    char name[32];
    // Pads to two digits: level 7 gives level-07.json, level 12 gives level-12.json.
    std::snprintf(name, sizeof name, "level-%02d.json", level);
    // Next to the scene's own assets, so that a copy of the assets brings its bridges.
    return (fs::path(host.scenePath()).parent_path().parent_path() / "solutions" / name).string();
}

// Levels 0 to 4 need three bridges, later ones five. Other names, such as without-steel, may be
// present and are judged too.
std::vector<std::string> LevelVerifier::Required(int level) {
    std::vector<std::string> names{"naive", "pass", "three-stars"};
    if (level >= kStarBridgesFrom) names.insert(names.end(), {"one-star", "two-stars"});
    return names;
}

// An unreadable file counts as one failure and leaves threeStars empty, so Repeats passes over
// that bridge.
int LevelVerifier::VerifyLevel(engine::CommandHost& host, int level, const Options& o, Bridge& threeStars) {
    BridgeFile::Bridges bridges;
    try {
        bridges = BridgeFile::Read(SolutionsPath(host, level));
    } catch (const engine::LoadError& e) {
        std::cout << "FAIL level " << level << ": " << e.what() << "\n";
        return 1;
    }
    bridges[kEmpty] = Bridge{};
    int failures = 0;
    for (const std::string& must : Required(level))
        if (!bridges.count(must)) {
            std::cout << "FAIL level " << level << " " << must << ": no such bridge in " << SolutionsPath(host, level) << "\n";
            ++failures;
        }
    // Asks with count first, since operator[] would add an empty bridge under a missing name.
    if (bridges.count("three-stars")) threeStars = bridges["three-stars"];
    float budget = 0, cheapest = -1;  // the cheapest passing bridge of money alone
    for (const auto& [name, bridge] : bridges) {
        if (!o.bridge.empty() && name != o.bridge) continue;
        BridgeRun::Result r;
        failures += VerifyBridge(host, level, o, name, bridges, r);
        // With a budget of 1000 and 240 left, 760 was spent.
        const float spent = r.budget - r.money;
        // Only the result of the first load counts for the price. Bridges with gem bars and the
        // one named without-steel are left out of it.
        if (r.outcome == Outcome::Passed && !Uses(bridge, kGemKind) && name != "without-steel" &&
            (cheapest < 0 || spent < cheapest)) {
            budget = r.budget;
            cheapest = spent;
        }
    }
    // With --bridge, the cheapest bridge may have been skipped, so the budget is not judged then.
    if (const std::string why = JudgeBudget(level, budget, cheapest); o.bridge.empty() && !why.empty()) {
        std::cout << "FAIL level " << level << " budget: " << why << "\n";
        ++failures;
    }
    return failures;
}

// For a budget of 1000 and a cheapest bridge of 760, the slack is 1000 - 200 - 760 = 40, within
// the 76 allowed. At a budget of 1100 it is 140, too loose. A cheapest bridge of 850 at 1000 gives
// -50: even that one would leave too little for three stars.
std::string LevelVerifier::JudgeBudget(int level, float budget, float cheapest) {
    if (level < kTightBudgetsFrom || cheapest < 0) return "";
    const float slack = budget - float(kThreeStarsLeft) - cheapest;
    if (slack < 0 || slack > kThreeStarSlack * cheapest)
        return "the three-star threshold lies " + std::to_string(int(std::round(slack))) +
               " over the cheapest bridge paid in money alone (" + std::to_string(int(std::round(cheapest))) +
               "); it must lie between it and a tenth above it";
    return "";
}

int LevelVerifier::VerifyBridge(engine::CommandHost& host, int level, const Options& o, const std::string& name,
                                const BridgeFile::Bridges& bridges, BridgeRun::Result& r) {
    const Bridge& bridge = bridges.at(name);
    // Forbidden kinds fail the bridge before anything is played, and r keeps its initial state.
    if (const std::string why = JudgeKinds(name, bridge); !why.empty()) {
        std::cout << "FAIL level " << level << " " << name << ": " << why << "\n";
        return 1;
    }
    // Clears a fixed order, so that this run draws its own load. Drawn is read right after Play,
    // before another run can replace the slots.
    CargoDraw::Fix({});
    r = BridgeRun::Play(host, level, bridge, o.picture);
    const std::vector<CargoDraw::Slot> slots = CargoDraw::Drawn();
    Print(level, name, r);
    // A bridge that fails its first load is not played with the others; one the budget
    // refuses, or none at all, fares the same whatever the train carries.
    if (Fail(level, name, "", r)) return 1;
    // Of the bridges that cannot be built, only without-steel gets this far; Judge fails the rest.
    // With fewer than two orders, the first run has covered them all.
    if (o.oneLoad || r.outcome == Outcome::NotBuilt || name == kEmpty || CargoDraw::Orders(slots).size() < 2) return 0;
    // A pass bridge that is also a star bridge is played with every load under that name.
    for (const char* stars : {"one-star", "two-stars", "three-stars"})
        if (name == "pass" && bridges.count(stars) && bridges.at(stars) == bridge) {
            std::cout << "level " << level << "  pass  loads as " << stars << "\n";
            return 0;
        }
    return VerifyLoads(host, level, name, bridge, slots, r.outcome == Outcome::Passed);
}

int LevelVerifier::VerifyLoads(engine::CommandHost& host, int level, const std::string& name, const Bridge& bridge,
                               const std::vector<CargoDraw::Slot>& slots, bool drawnPassed) {
    // The drawn order in the form Orders returns, so that the two can be compared.
    CargoDraw::Order drawn;
    for (const CargoDraw::Slot& slot : slots) drawn.push_back(slot.kind);
    const std::vector<CargoDraw::Order> orders = CargoDraw::Orders(slots);
    int failures = 0;
    size_t passed = 0;
    float load = 0;
    for (const CargoDraw::Order& order : orders) {
        if (order == drawn) {  // played already
            // Counts the earlier result, so that passed can reach the number of orders. The
            // highest load covers only the runs made here.
            passed += drawnPassed;
            continue;
        }
        CargoDraw::Fix(order);
        const BridgeRun::Result r = BridgeRun::Play(host, level, bridge, {});
        load = std::max(load, r.load);
        passed += r.outcome == Outcome::Passed;
        // Each load is judged by itself, so one bridge can add several failures.
        failures += Fail(level, name, CargoDraw::Name(slots, order), r);
    }
    // Leaves no fixed order behind for whatever is played next.
    CargoDraw::Fix({});
    char line[160];
    std::snprintf(line, sizeof line, "level %2d  %-12s loads %3zu  failed %3d  passed %3zu  highest load %.2f", level,
                  name.c_str(), orders.size(), failures, passed, load);
    std::cout << line << std::endl;
    return failures;
}

int LevelVerifier::Fail(int level, const std::string& name, const std::string& load, const BridgeRun::Result& r) {
    const std::string why = Judge(name, level, r);
    if (why.empty()) return 0;
    std::cout << "FAIL level " << level << " " << name << (load.empty() ? "" : " with " + load) << ": " << why << "\n";
    return 1;
}

std::string LevelVerifier::JudgeKinds(const std::string& name, const Bridge& bridge) {
    const bool gems = Uses(bridge, kGemKind);
    // The star bridges may use gem bars; VerifyLevel then keeps them out of the budget's
    // reckoning.
    if (gems && (name == "pass" || name == "naive")) return "uses the gem kind, which no level needs";
    if (name == "without-steel" && (gems || Uses(bridge, kSteel))) return "is not of wood and road alone";
    return "";
}

// Checks run from the general to the particular, and the first broken rule gives the answer. A
// bridge named without-steel may fail to be built or to pass; it only must not earn three stars.
std::string LevelVerifier::Judge(const std::string& name, int level, const BridgeRun::Result& r) {
    if (r.outcome == Outcome::NotBuilt && name != "without-steel") return "cannot be built as stored: " + r.why;
    const bool passed = r.outcome == Outcome::Passed;
    const std::string outcome = std::string("does not pass (") + BridgeRun::Name(r.outcome) + ")";
    if (name == "pass" && !passed) return outcome;
    if (const int stars = StarsPromised(name)) {
        if (!passed) return outcome;
        // The stars must match exactly, so more than promised fails as well. PassRating gives one
        // star even for a debt, hence the separate check of the money.
        if (r.stars != stars || r.money < 0)
            return "passes with " + Promised(r.stars) + ", " + std::to_string(int(std::floor(r.money))) + " left (" +
                   Promised(stars) + " within the budget promised)";
    }
    if (name == kEmpty && passed) return "the level passes without a bridge";
    // Below level 5 the flat deck may pass or fail; from there on it has to fail.
    if (name == "naive" && passed && level >= kNaiveFailsFrom)
        return "a flat road deck passes from level " + std::to_string(kNaiveFailsFrom) + " on";
    if (name == "without-steel" && passed && r.stars == 3) return "earns three stars without steel";
    return "";
}

void LevelVerifier::Print(int level, const std::string& name, const BridgeRun::Result& r) {
    char line[256];
    std::snprintf(line, sizeof line, "level %2d  %-12s %-10s stars %d  money %5d  cost %5d  time %6.2f s  load %.2f",
                  level, name.c_str(), BridgeRun::Name(r.outcome), r.stars, int(std::floor(r.money)),
                  int(r.budget) - int(std::floor(r.money)), r.seconds, r.load);
    std::cout << line << std::endl;
}

}  // namespace game
