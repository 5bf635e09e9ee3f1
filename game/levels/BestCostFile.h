#pragma once
#include <map>
#include <string>

namespace game {

// The player's cheapest pass of each level, by the money its bridge cost, in one file beside
// the kept bridges (bridges/best-costs.json: {"level": cost, ...}), never in the progress
// record, so that a damaged file costs no progress.
class BestCostFile {
public:
    using Costs = std::map<int, int>;  // level index to cost

    // Empty while the preferences live in memory only: nothing is kept on disk then.
    static std::string Path();
    // Nothing kept reads as no costs. A file that cannot be read is moved aside with a log
    // line, and the game goes on as if none was kept.
    static Costs Read();
    // Replaces the file whole; a copy of the game that may not write its preferences writes
    // no costs either. A failure is logged, never thrown.
    static void Write(const Costs& costs);

    // The text form and its reader; Parse throws a message naming what is wrong.
    static std::string Text(const Costs& costs);
    static Costs Parse(const std::string& text);
};

}  // namespace game
