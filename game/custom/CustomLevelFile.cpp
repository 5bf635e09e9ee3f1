#include "game/custom/CustomLevelFile.h"

#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/DurableFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "game/construction/KeptBridges.h"
#include "game/custom/CustomLevelEdit.h"

namespace game {

namespace fs = std::filesystem;
using engine::Prefs;
using nlohmann::json;

namespace {

// A file of a few levels; anything larger is not one of ours.
constexpr size_t kLargest = 64 * 1024;

[[noreturn]] void Refuse(size_t i, const std::string& field, const std::string& why) {
    throw std::runtime_error("level " + std::to_string(i) + ", " + field + ": " + why);
}

const json& Member(const json& level, size_t i, const char* field) {
    const auto it = level.find(field);
    if (it == level.end()) Refuse(i, field, "missing");
    return *it;
}

CustomLevel ReadLevel(const json& j, size_t i) {
    if (!j.is_object()) Refuse(i, "level", "expected an object");
    CustomLevel level;
    const json& cam = Member(j, i, "cam_size");
    if (!cam.is_number() || !CustomLevelEdit::IsCameraSize(cam.get<float>()))
        Refuse(i, "cam_size", "expected one of the camera sizes");
    level.camSize = cam.get<float>();
    const json& extra = Member(j, i, "dop_points");
    if (!extra.is_boolean()) Refuse(i, "dop_points", "expected true or false");
    level.extraAnchors = extra.get<bool>();
    const json& wagons = Member(j, i, "vagons");
    if (!wagons.is_array() || wagons.size() > CustomLevel::kMaxWagons)
        Refuse(i, "vagons", "expected a list of at most " + std::to_string(CustomLevel::kMaxWagons) + " wagons");
    for (const json& kind : wagons) {
        if (!kind.is_number_integer() || kind.get<long long>() < 0 || kind.get<long long>() >= CustomLevel::kWagonKinds)
            Refuse(i, "vagons", "expected wagon kinds from 0 to " + std::to_string(CustomLevel::kWagonKinds - 1));
        level.wagons.push_back(kind.get<int>());
    }
    const json& budget = Member(j, i, "budget");
    // As much as a code may carry, so that a level opened from one can always be kept.
    if (!budget.is_number_integer() || budget.get<long long>() < 0 || budget.get<long long>() > CustomLevelEdit::kLargestBudget)
        Refuse(i, "budget", "expected a whole amount from 0 to " + std::to_string(CustomLevelEdit::kLargestBudget));
    level.budget = budget.get<int>();
    return level;
}

}  // namespace

std::string CustomLevelFile::Path() {
    // The folder of the kept bridges.
    const std::string bridge = KeptBridges::PathOf(0);
    return bridge.empty() ? "" : (fs::path(bridge).parent_path() / "custom-levels.json").string();
}

CustomLevelFile::Levels CustomLevelFile::Parse(const std::string& text) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        throw std::runtime_error(std::string("not JSON: ") + e.what());
    }
    if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array())
        throw std::runtime_error("expected an object with a list of levels");
    Levels levels;
    for (size_t i = 0; i < doc["levels"].size(); ++i) levels.push_back(ReadLevel(doc["levels"][i], i));
    return levels;
}

std::string CustomLevelFile::Text(const Levels& levels) {
    json list = json::array();
    for (const CustomLevel& l : levels)
        list.push_back({{"cam_size", l.camSize}, {"dop_points", l.extraAnchors}, {"vagons", l.wagons}, {"budget", l.budget}});
    return json{{"levels", list}}.dump(2) + "\n";
}

CustomLevelFile::Reading CustomLevelFile::Read() {
    const std::string path = Path();
    if (path.empty()) return {};
    engine::DurableFile file(path);
    if (!Prefs::ReadOnly()) file.RemoveLeftovers();
    if (!file.Exists()) return {};
    std::string why = "cannot be read";
    if (const auto text = file.Read(&why, kLargest)) {
        try {
            return {Parse(*text), ""};
        } catch (const std::exception& e) {
            why = e.what();
        }
    }
    std::string aside, after = ", the list starts empty";
    if (!Prefs::ReadOnly())
        after = file.KeepAside(aside) ? "; kept it as " + aside + after : "; cannot move it aside (" + aside + ")" + after;
    const std::string trouble = path + ": " + why + after;
    engine::Log::Line("Custom levels: " + trouble);
    return {{}, trouble};
}

std::string CustomLevelFile::Write(const Levels& levels) {
    const std::string path = Path();
    if (path.empty()) return "";
    if (Prefs::ReadOnly()) return "another copy of the game holds the saves";
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string why = engine::DurableFile(path).Replace(Text(levels));
    if (!why.empty()) engine::Log::Line("Custom levels: " + path + " cannot be written: " + why);
    return why;
}

}  // namespace game
