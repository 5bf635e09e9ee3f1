#include "game/core/ProgressRecord.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/math/NumberRange.h"

namespace game {

using Json = nlohmann::ordered_json;

namespace {

template <class A>
Json NameOf(const A& asset) {
    return asset ? Json(asset->name) : Json(nullptr);
}

Json LevelJson(const Level& l) {
    Json vagons = Json::array();
    for (const auto& v : l.vagons) vagons.push_back(NameOf(v));
    return {{"id_level", l.id_level},     {"budget", l.budget},         {"stars", l.stars},
            {"cam_size", l.cam_size},     {"vagons", vagons},           {"lvl_passed", l.lvl_passed},
            {"dop_points", l.dop_points}, {"lvl_open", l.lvl_open},     {"curent_lvl", l.curent_lvl}};
}

Json SuchaJson(const Sucha& s) {
    return {{"id", s.id},
            {"cost", s.cost},
            {"Active_sp", NameOf(s.Active_sp)},
            {"Non_Active_sp", NameOf(s.Non_Active_sp)},
            {"_open", s._open}};
}

// What a reading passes over: the members it could not take, by their place in the text.
struct Skips {
    std::vector<std::string>* names;
    std::string where;  // "" at the top, "levellist[2]." inside an element
    void Add(const char* name) const {
        if (names) names->push_back(where + name);
    }
};

// A whole number of a JSON number: an integer, or a float with an integral value (as other
// tools write 15 as 15.0).
template <class T>
std::optional<T> Whole(const Json& v) {
    if (v.is_number_integer()) return engine::JsonFitsIn<T>(v) ? std::optional<T>(v.get<T>()) : std::nullopt;
    if (!v.is_number_float()) return std::nullopt;
    const double d = v.get<double>();
    if (d != std::floor(d) || !engine::FitsIn<T>(d)) return std::nullopt;
    return T(d);
}

template <class T>
std::optional<T> Member(const Json& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v.is_boolean() ? std::optional<T>(v.get<bool>()) : std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        return Whole<T>(v);
    } else {
        return v.is_number() && engine::JsonFitsIn<T>(v) ? std::optional<T>(v.get<T>()) : std::nullopt;
    }
}

// Reads a member when present. One of the wrong kind, or a number out of the member's range,
// is skipped as an unknown member is: never a different number, and never the whole record.
template <class T>
void Take(const Json& j, const char* name, T& out, const Skips& skips) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if (auto value = Member<T>(*it)) out = *value;
    else skips.Add(name);
}

Level ReadLevel(const Json& j, const Skips& s) {
    Level l;
    Take(j, "id_level", l.id_level, s);
    Take(j, "budget", l.budget, s);
    Take(j, "stars", l.stars, s);
    Take(j, "cam_size", l.cam_size, s);
    Take(j, "lvl_passed", l.lvl_passed, s);
    Take(j, "dop_points", l.dop_points, s);
    Take(j, "lvl_open", l.lvl_open, s);
    Take(j, "curent_lvl", l.curent_lvl, s);
    return l;
}

Sucha ReadSucha(const Json& j, const Skips& s) {
    Sucha such;
    Take(j, "id", such.id, s);
    Take(j, "cost", such.cost, s);
    Take(j, "_open", such._open, s);
    return such;
}

// An element that is not an object is skipped; the rest of the list is read.
template <class T>
void TakeList(const Json& j, const char* name, std::vector<T>& out, T (*read)(const Json&, const Skips&),
              const Skips& skips) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if (!it->is_array()) return skips.Add(name);
    for (size_t i = 0; i < it->size(); ++i) {
        const std::string at = std::string(name) + "[" + std::to_string(i) + "]";
        if ((*it)[i].is_object()) out.push_back(read((*it)[i], {skips.names, at + "."}));
        else Skips{skips.names, at}.Add("");
    }
}

}  // namespace

std::string ProgressRecord::Write(const Saving& record) {
    Json levels = Json::array();
    for (const Level& l : record.levellist) levels.push_back(LevelJson(l));
    Json sceneries = Json::array();
    for (const Sucha& s : record.suchalist) sceneries.push_back(SuchaJson(s));
    Json j = {{"crystals", record.crystals}, {"level", record.level},        {"cur_sucha", record.cur_sucha},
              {"star_count", record.star_count}, {"levellist", levels}, {"suchalist", sceneries}};
    return j.dump();
}

std::optional<Saving> ProgressRecord::Read(const std::string& text, std::vector<std::string>* skipped) {
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    Saving record;
    const Skips skips{skipped, ""};
    Take(j, "crystals", record.crystals, skips);
    Take(j, "level", record.level, skips);
    Take(j, "cur_sucha", record.cur_sucha, skips);
    Take(j, "star_count", record.star_count, skips);
    TakeList(j, "levellist", record.levellist, &ReadLevel, skips);
    TakeList(j, "suchalist", record.suchalist, &ReadSucha, skips);
    return record;
}

}  // namespace game
