// Time of one frame of the run without drawing: the largest level, a 300-bar bridge drawn
// through the build view's pointer, and the train crossing it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "GameSession.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/construction/BarCreator.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int kBars = 300;
constexpr int kRoadKind = 0, kSteelKind = 2;
constexpr int kRunFrames = 120;  // two seconds of the run, the train on the bridge
constexpr int kWarmUpFrames = 30;

struct Span {
    int kind;
    engine::Vec2 from, to;
};

// The widest level of the catalogue, with the longest train among those.
int LargestLevel(const game::LevelManager& lm) {
    int best = 0;
    for (int i = 0; i < int(lm.levellist.size()); ++i) {
        const game::Level &a = lm.levellist[size_t(i)], &b = lm.levellist[size_t(best)];
        if (a.cam_size > b.cam_size || (a.cam_size == b.cam_size && a.vagons.size() >= b.vagons.size())) best = i;
    }
    return best;
}

// A road of unit pieces between the banks and a steel lattice over it: rows, columns and
// both diagonals of the unit cells, taken in that order until there are kBars.
std::vector<Span> Lattice(float left, float right, float road) {
    std::vector<Span> out;
    const int x0 = int(left), x1 = int(right), y0 = int(road);
    for (int x = x0; x < x1; ++x) out.push_back({kRoadKind, {float(x), road}, {float(x + 1), road}});
    std::vector<Span> rows, columns, rising, falling;
    for (int y = y0; y < y0 + 5; ++y)
        for (int x = x0; x < x1; ++x) {
            rows.push_back({kSteelKind, {float(x), float(y + 1)}, {float(x + 1), float(y + 1)}});
            rising.push_back({kSteelKind, {float(x), float(y)}, {float(x + 1), float(y + 1)}});
            falling.push_back({kSteelKind, {float(x), float(y + 1)}, {float(x + 1), float(y)}});
        }
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y < y0 + 5; ++y) columns.push_back({kSteelKind, {float(x), float(y)}, {float(x), float(y + 1)}});
    for (auto* part : {&rows, &columns, &rising, &falling}) out.insert(out.end(), part->begin(), part->end());
    out.resize(kBars);
    return out;
}

void Pointer(engine::PointerInput::Type type, engine::Vec2 world) {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    engine::Input::Push({type, {p.x, p.y}, 0, 0});
}

// Builds the bridge as a player draws it, then starts the run.
void BuildAndPlay(GameSession& session) {
    game::UIManager& ui = *game::UIManager::uIManager;
    ui.PlayScene();
    session.Frame();
    game::GameManager::gameManager->CurrentBudget = 1e6f;  // the price is not what is measured
    const game::BarCreator& creator = *game::BarCreator::barCreator;
    const engine::Vec3 left = creator.PointStartLeft->transform()->position();
    const engine::Vec3 right = creator.PointStartRight->transform()->position();
    for (const Span& bar : Lattice(left.x, right.x, left.y)) {
        ui.ChangeBar(bar.kind);
        Pointer(engine::PointerInput::Type::Down, bar.from);
        session.Frame();
        Pointer(engine::PointerInput::Type::Move, bar.to);
        session.Frame();
        Pointer(engine::PointerInput::Type::Up, bar.to);
        session.Frame();
    }
    ui.Play();
}

void RunFrame(benchmark::State& state) {
    GameSession::Options options;
    options.prepare = [] {
        engine::Prefs::SetInt("Educated", 1);
        engine::Prefs::SetString("Saving", R"({"crystals":0,"level":31,"cur_sucha":0,"star_count":99,"levellist":[],"suchalist":[]})");
    };
    GameSession session(options);
    const int level = LargestLevel(*game::LevelManager::levelManager);
    engine::Prefs::SetInt("CurLevel", level);
    session.engine().LoadNow(0);
    BuildAndPlay(session);
    for (int i = 0; i < kWarmUpFrames; ++i) session.Frame();
    std::vector<double> costs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        session.Frame();
        costs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(costs.begin(), costs.begin() + long(costs.size() / 2), costs.end());
    state.counters["median_ms"] = costs[costs.size() / 2];
    state.counters["bars"] = double(game::UIManager::uIManager->bars.size());
    const engine::Transform* train = game::LevelManager::levelManager->Testers_parent->transform();
    state.counters["cars_left"] = double(train->childCount());
    if (train->childCount() > 0) state.counters["front_x"] = train->GetChild(0)->position().x;
    state.counters["level"] = level;
}
BENCHMARK(RunFrame)->Unit(benchmark::kMicrosecond)->Iterations(kRunFrames)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
