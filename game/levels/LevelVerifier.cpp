#include "game/levels/LevelVerifier.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>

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
constexpr int kThreeStarsLeft = 200;
const char* const kEmpty = "empty";

bool ReadNumber(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && !*end && std::isfinite(out);
}

}  // namespace

const char* LevelVerifier::Usage() {
    return "  --verify-levels [--level N] [--bridge NAME] [--window] [--screenshot FILE --at SECONDS]\n"
           "                       play every level with its reference bridges and with none;\n"
           "                       status 1 if a bridge does not earn what its name says\n";
}

bool LevelVerifier::Parse(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--window") {
            o.window = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a == "--level" || a == "--bridge" || a == "--screenshot" || a == "--at" ? a + " needs a value"
                                                                                          : "unknown option " + a;
            return false;
        }
        const std::string& v = args[++i];
        float n = 0;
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
    if ((o.window || !o.picture.file.empty()) && !host.OpenWindow(1280, 720, !o.window)) {
        std::cerr << kOption << ": no window could be opened\n";
        return 2;
    }
    const int count = LevelCount(host);
    if (o.level >= count) {
        std::cerr << kOption << ": there is no level " << o.level << " (the catalogue has " << count << ")\n";
        return 2;
    }
    int failures = 0;
    for (int level = 0; level < count; ++level)
        if (o.level < 0 || o.level == level) failures += VerifyLevel(host, level, o);
    std::cout << (failures ? std::to_string(failures) + " bridge(s) failed" : "every level verified") << "\n";
    return failures ? 1 : 0;
}

int LevelVerifier::LevelCount(engine::CommandHost& host) {
    auto engine = host.MakeEngine();
    engine->LoadNow(0);
    return LevelManager::levelManager ? int(LevelManager::levelManager->levellist.size()) : 0;
}

std::string LevelVerifier::SolutionsPath(const engine::CommandHost& host, int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level-%02d.json", level);
    // Next to the scene's own assets, so that a copy of the assets brings its bridges.
    return (fs::path(host.scenePath()).parent_path().parent_path() / "solutions" / name).string();
}

int LevelVerifier::VerifyLevel(engine::CommandHost& host, int level, const Options& o) {
    BridgeFile::Bridges bridges;
    try {
        bridges = BridgeFile::Read(SolutionsPath(host, level));
    } catch (const engine::LoadError& e) {
        std::cout << "FAIL level " << level << ": " << e.what() << "\n";
        return 1;
    }
    bridges[kEmpty] = Bridge{};
    int failures = 0;
    for (const char* must : {"pass", "three-stars"})
        if (!bridges.count(must)) {
            std::cout << "FAIL level " << level << " " << must << ": no such bridge in " << SolutionsPath(host, level) << "\n";
            ++failures;
        }
    std::vector<CargoDraw::Slot> slots;
    std::set<std::string> failed;  // a bridge that fails its first load is not played with the others
    for (const auto& [name, bridge] : bridges) {
        if (!o.bridge.empty() && name != o.bridge) continue;
        CargoDraw::Fix({});
        const BridgeRun::Result r = BridgeRun::Play(host, level, bridge, o.picture);
        slots = CargoDraw::Drawn();
        Print(level, name, r);
        if (Fail(level, name, "", r)) failed.insert(name);
    }
    failures += int(failed.size());
    // Three stars imply a pass, so a pass bridge that is the three-star one needs no runs of its own.
    const bool samePass = o.bridge.empty() && bridges.count("pass") && bridges.count("three-stars") &&
                          bridges["pass"] == bridges["three-stars"];
    for (const char* must : {"pass", "three-stars"}) {
        if (!bridges.count(must) || (!o.bridge.empty() && o.bridge != must) || failed.count(must)) continue;
        if (!samePass || must != std::string("pass")) failures += VerifyLoads(host, level, must, bridges[must], slots);
        else if (CargoDraw::Orders(slots).size() > 1) std::cout << "level " << level << "  pass  loads as three-stars\n";
    }
    return failures;
}

int LevelVerifier::VerifyLoads(engine::CommandHost& host, int level, const std::string& name, const Bridge& bridge,
                               const std::vector<CargoDraw::Slot>& slots) {
    CargoDraw::Order drawn;
    for (const CargoDraw::Slot& slot : slots) drawn.push_back(slot.kind);
    const std::vector<CargoDraw::Order> orders = CargoDraw::Orders(slots);
    if (orders.size() < 2) return 0;
    int failures = 0;
    float load = 0;
    for (const CargoDraw::Order& order : orders) {
        if (order == drawn) continue;  // played above
        CargoDraw::Fix(order);
        const BridgeRun::Result r = BridgeRun::Play(host, level, bridge, {});
        load = std::max(load, r.load);
        failures += Fail(level, name, CargoDraw::Name(slots, order), r);
    }
    CargoDraw::Fix({});
    char line[160];
    std::snprintf(line, sizeof line, "level %2d  %-12s loads %3zu  failed %3d  highest load %.2f", level, name.c_str(),
                  orders.size(), failures, load);
    std::cout << line << std::endl;
    return failures;
}

int LevelVerifier::Fail(int level, const std::string& name, const std::string& load, const BridgeRun::Result& r) {
    const std::string why = Judge(name, level, r);
    if (why.empty()) return 0;
    std::cout << "FAIL level " << level << " " << name << (load.empty() ? "" : " with " + load) << ": " << why << "\n";
    return 1;
}

std::string LevelVerifier::Judge(const std::string& name, int level, const BridgeRun::Result& r) {
    if (r.outcome == Outcome::NotBuilt) return "cannot be built as stored: " + r.why;
    const bool passed = r.outcome == Outcome::Passed;
    if (name == "pass" && !passed) return std::string("does not pass (") + BridgeRun::Name(r.outcome) + ")";
    if (name == "three-stars" && (!passed || r.stars != 3))
        return passed ? "passes with " + std::to_string(r.stars) + " star(s), " + std::to_string(int(r.money)) +
                            " left (3 stars need " + std::to_string(kThreeStarsLeft) + ")"
                      : std::string("does not pass (") + BridgeRun::Name(r.outcome) + ")";
    if (name == kEmpty && passed) return "the level passes without a bridge";
    if (name == "naive" && passed && level >= kNaiveFailsFrom)
        return "a flat road deck passes from level " + std::to_string(kNaiveFailsFrom) + " on";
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
