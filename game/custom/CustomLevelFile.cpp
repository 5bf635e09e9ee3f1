/*
 * Turns the player's levels into JSON and back, and leaves the disk work to a KeptFile. Reading is
 * strict: Parse checks the outer shape, then ReadLevel checks the fields of each entry, and the
 * first mistake throws, so a file is taken whole or not at all. Text writes the same four field
 * names that ReadLevel asks for, so a name changed in one must change in the other.
 */
#include "game/custom/CustomLevelFile.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/construction/KeptFile.h"
#include "game/custom/CustomLevelEdit.h"

namespace game {

using nlohmann::json;

namespace {

// A file of a few levels; anything larger is not one of ours.
constexpr size_t kLargest = 64 * 1024;

const KeptFile kFile("custom-levels.json", "Custom levels");

// The index counts from 0, so a first level without a budget gives "level 0, budget: missing".
[[noreturn]] void Refuse(size_t i, const std::string& field, const std::string& why) {
    throw std::runtime_error("level " + std::to_string(i) + ", " + field + ": " + why);
}

const json& Member(const json& level, size_t i, const char* field) {
    const auto it = level.find(field);
    if (it == level.end()) Refuse(i, field, "missing");
    return *it;
}

// Each field's type is tested before its value is taken, as get throws the library's own error on
// a wrong type, without the level and field named here.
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
        // The range is tested as long long before the narrowing to int; 4294967296 taken straight
        // as an int could pass for kind 0. A kind written 1.0 is refused too, being no integer to
        // the parser.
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

std::string CustomLevelFile::Path() { return kFile.Path(); }

CustomLevelFile::Levels CustomLevelFile::Parse(const std::string& text) {
    const json doc = KeptFile::ParseJson(text);
    // The order matters: doc is const, and operator[] on a const json needs the key to exist.
    if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array())
        throw std::runtime_error("expected an object with a list of levels");
    Levels levels;
    for (size_t i = 0; i < doc["levels"].size(); ++i) levels.push_back(ReadLevel(doc["levels"][i], i));
    return levels;
}

std::string CustomLevelFile::Text(const Levels& levels) {
    json list = json::array();
    // Each inner pair starts with a string, so the library builds an object, not an array. A level
    // without wagons gets an empty list, which ReadLevel accepts.
    for (const CustomLevel& l : levels)
        list.push_back({{"cam_size", l.camSize}, {"dop_points", l.extraAnchors}, {"vagons", l.wagons}, {"budget", l.budget}});
    return json{{"levels", list}}.dump(2) + "\n";
}

CustomLevelFile::Reading CustomLevelFile::Read() {
    Reading reading;
    // The assignment happens only once Parse has returned, so a text that makes it throw leaves
    // the levels empty.
    reading.trouble = kFile.Read([&](const std::string& text) { reading.levels = Parse(text); },
                                 ", the list starts empty", kLargest);
    return reading;
}

std::string CustomLevelFile::Write(const Levels& levels) { return kFile.Write(Text(levels)); }

}  // namespace game
