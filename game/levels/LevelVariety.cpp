/*
 * Finds levels that are too much alike by comparing every pair once. Bars brings a bridge into a
 * normal form, so that plain equality of two vectors decides whether the bridges match.
 */
#include "game/levels/LevelVariety.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace game {

namespace {

using Bar = std::tuple<int, float, float, float, float>;

std::vector<Bar> Bars(const Bridge& bridge) {
    std::vector<Bar> bars;
    for (const Bridge::Member& m : bridge.bars) {
        std::pair<float, float> a{m.from.x, m.from.y}, b{m.to.x, m.to.y};
        // Puts the smaller end first: a bar from (2,0) to (0,0) becomes one from (0,0) to (2,0).
        if (b < a) std::swap(a, b);
        bars.emplace_back(m.kind, a.first, a.second, b.first, b.second);
    }
    std::sort(bars.begin(), bars.end());
    // unique drops only neighbours, hence the sort before it.
    bars.erase(std::unique(bars.begin(), bars.end()), bars.end());
    return bars;
}

}  // namespace

bool LevelVariety::SameBars(const Bridge& a, const Bridge& b) { return Bars(a) == Bars(b); }

std::vector<std::string> LevelVariety::Repeats(const std::vector<Look>& levels) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < levels.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            // Three equal levels give three lines: 1 with 0, 2 with 0, 2 with 1.
            const Look& a = levels[j];
            const Look& b = levels[i];
            const std::string both = "level " + std::to_string(i) + " and level " + std::to_string(j);
            if (a.cam_size == b.cam_size && a.dop_points == b.dop_points && a.vagons == b.vagons)
                lines.push_back(both + " share their layout and train");
            // Bridges not read are empty and must not count as equal.
            if (!b.threeStars.bars.empty() && SameBars(a.threeStars, b.threeStars))
                lines.push_back(both + " share their three-star bridge");
        }
    return lines;
}

}  // namespace game
