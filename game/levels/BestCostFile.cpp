#include "game/levels/BestCostFile.h"

#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/DurableFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "game/construction/KeptBridges.h"

namespace game {

namespace fs = std::filesystem;
using engine::Log;
using engine::Prefs;
using nlohmann::json;

namespace {

// A level index as the file writes it: digits only, no sign, no leading zero.
bool LevelKey(const std::string& key, int& level) {
    if (key.empty() || key.size() > 6 || (key.size() > 1 && key[0] == '0')) return false;
    for (const char c : key)
        if (c < '0' || c > '9') return false;
    level = std::stoi(key);
    return true;
}

}  // namespace

std::string BestCostFile::Path() {
    // The folder of the kept bridges.
    const std::string bridge = KeptBridges::PathOf(0);
    return bridge.empty() ? "" : (fs::path(bridge).parent_path() / "best-costs.json").string();
}

BestCostFile::Costs BestCostFile::Parse(const std::string& text) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        throw std::runtime_error(std::string("not JSON: ") + e.what());
    }
    if (!doc.is_object()) throw std::runtime_error("expected an object of levels and costs");
    Costs costs;
    for (const auto& [key, value] : doc.items()) {
        int level = 0;
        if (!LevelKey(key, level)) throw std::runtime_error("\"" + key + "\" is not a level number");
        if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 1000000000)
            throw std::runtime_error("level " + key + ": expected a cost of 0 or more");
        costs[level] = value.get<int>();
    }
    return costs;
}

std::string BestCostFile::Text(const Costs& costs) {
    json doc = json::object();
    for (const auto& [level, cost] : costs) doc[std::to_string(level)] = cost;
    return doc.dump(2) + "\n";
}

BestCostFile::Costs BestCostFile::Read() {
    const std::string path = Path();
    if (path.empty()) return {};
    engine::DurableFile file(path);
    if (!Prefs::ReadOnly()) file.RemoveLeftovers();
    if (!file.Exists()) return {};
    std::string why = "cannot be read";
    if (const auto text = file.Read()) {
        try {
            return Parse(*text);
        } catch (const std::exception& e) {
            why = e.what();
        }
    }
    std::string aside, after = ", the best costs start afresh";
    if (!Prefs::ReadOnly())
        after = file.KeepAside(aside) ? "; kept it as " + aside + after : "; cannot move it aside (" + aside + ")" + after;
    Log::Line("Best costs: " + path + ": " + why + after);
    return {};
}

void BestCostFile::Write(const Costs& costs) {
    const std::string path = Path();
    if (path.empty() || Prefs::ReadOnly()) return;
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (const std::string why = engine::DurableFile(path).Replace(Text(costs)); !why.empty())
        Log::Line("Best costs: " + path + " cannot be written: " + why);
}

}  // namespace game
