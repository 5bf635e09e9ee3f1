/*
 * Converts between a map of level to cost and a JSON object, with a KeptFile doing the disk work.
 * Parse throws on the first bad entry, so Read returns either all the costs or none.
 */
#include "game/levels/BestCostFile.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/construction/KeptFile.h"

namespace game {

using nlohmann::json;

namespace {

// A level index as the file writes it: digits only, no sign, no leading zero.
bool LevelKey(const std::string& key, int& level) {
    // Six digits at most keep stoi within an int. "0" passes but "05" does not, so no two
    // spellings name one level.
    if (key.empty() || key.size() > 6 || (key.size() > 1 && key[0] == '0')) return false;
    for (const char c : key)
        if (c < '0' || c > '9') return false;
    level = std::stoi(key);
    return true;
}

const KeptFile kFile("best-costs.json", "Best costs");

}  // namespace

std::string BestCostFile::Path() { return kFile.Path(); }

BestCostFile::Costs BestCostFile::Parse(const std::string& text) {
    const json doc = KeptFile::ParseJson(text);
    if (!doc.is_object()) throw std::runtime_error("expected an object of levels and costs");
    Costs costs;
    for (const auto& [key, value] : doc.items()) {
        int level = 0;
        if (!LevelKey(key, level)) throw std::runtime_error("\"" + key + "\" is not a level number");
        // The upper bound fits an int, so the narrowing below loses nothing.
        if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 1000000000)
            throw std::runtime_error("level " + key + ": expected a cost of 0 or more");
        costs[level] = value.get<int>();
    }
    return costs;
}

std::string BestCostFile::Text(const Costs& costs) {
    json doc = json::object();
    // Levels must be 0 or more: "-1" would be written, but LevelKey refuses it on reading.
    // BestCosts stores none below 0.
    for (const auto& [level, cost] : costs) doc[std::to_string(level)] = cost;
    return doc.dump(2) + "\n";
}

BestCostFile::Costs BestCostFile::Read() {
    Costs costs;
    kFile.Read([&](const std::string& text) { costs = Parse(text); }, ", the best costs start afresh");
    return costs;
}

void BestCostFile::Write(const Costs& costs) { kFile.Write(Text(costs)); }

}  // namespace game
