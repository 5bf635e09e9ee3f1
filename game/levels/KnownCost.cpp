/*
 * Prices a level's stored reference bridge by replaying its payments: Of reads the bridge file,
 * runs a budget down bar by bar and hands what is left to Spent. A missing bridge, an unknown bar
 * kind or a failed read that throws ends in the same handler, which logs the reason and returns
 * nothing.
 */
#include "game/levels/KnownCost.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/platform/AssetPaths.h"
#include "engine/platform/Log.h"
#include "game/construction/Bar.h"
#include "game/construction/BridgeFile.h"

namespace game {

namespace {

const char* const kCheapest = "three-stars";
const char* const kGemTag = "Carbon";

}  // namespace

std::string KnownCost::BridgesFile(int level) {
    char name[40];
    std::snprintf(name, sizeof name, "solutions/level-%02d.json", level);
    return engine::AssetPaths::Resolve(name);
}

int KnownCost::Spent(float budget, float left) { return int(budget) - int(std::floor(left)); }

std::optional<int> KnownCost::Of(int level, float budget, const std::vector<engine::Ref<engine::GameObject>>& kinds) {
    const std::string path = BridgesFile(level);
    std::string why;
    try {
        const BridgeFile::Bridges bridges = BridgeFile::Read(path);
        const auto it = bridges.find(kCheapest);
        if (it == bridges.end()) throw std::runtime_error(path + ": no bridge \"" + kCheapest + "\"");
        // Added bar by bar in drawing order, as the budget pays them.
        float left = budget;
        for (const Bridge::Member& bar : it->second.bars) {
            // The index comes from the file, so it is checked at both ends before use. A bad
            // index, an empty template and a template without a Bar all become the same error
            // below.
            const engine::GameObject* kind = bar.kind >= 0 && size_t(bar.kind) < kinds.size() ? kinds[size_t(bar.kind)].Get() : nullptr;
            const Bar* priced = kind ? kind->GetComponent<Bar>() : nullptr;
            if (!priced) throw std::runtime_error(path + ": no bar kind " + std::to_string(bar.kind));
            // The product is added, so the money falls only where Cost is negative.
            if (kind->tag != kGemTag) left += (bar.to - bar.from).Length() * priced->Cost;
        }
        return Spent(budget, left);
    } catch (const std::exception& e) {
        why = e.what();
    }
    engine::Log::Line("Best costs: no known cost for level " + std::to_string(level) + ": " + why);
    return std::nullopt;
}

}  // namespace game
