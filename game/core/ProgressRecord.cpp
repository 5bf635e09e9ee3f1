#include "game/core/ProgressRecord.h"

#include <nlohmann/json.hpp>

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

// Reads a member when present; a member of the wrong kind, or a number out of the member's
// range, makes the whole text unreadable: never a different number.
template <class T>
void Take(const Json& j, const char* name, T& out) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) throw std::invalid_argument(name);
    } else {
        if (std::is_integral_v<T> ? !it->is_number_integer() : !it->is_number()) throw std::invalid_argument(name);
        if (!engine::JsonFitsIn<T>(*it)) throw std::out_of_range(name);
    }
    out = it->template get<T>();
}

Level ReadLevel(const Json& j) {
    if (!j.is_object()) throw std::invalid_argument("levellist");
    Level l;
    Take(j, "id_level", l.id_level);
    Take(j, "budget", l.budget);
    Take(j, "stars", l.stars);
    Take(j, "cam_size", l.cam_size);
    Take(j, "lvl_passed", l.lvl_passed);
    Take(j, "dop_points", l.dop_points);
    Take(j, "lvl_open", l.lvl_open);
    Take(j, "curent_lvl", l.curent_lvl);
    return l;
}

Sucha ReadSucha(const Json& j) {
    if (!j.is_object()) throw std::invalid_argument("suchalist");
    Sucha s;
    Take(j, "id", s.id);
    Take(j, "cost", s.cost);
    Take(j, "_open", s._open);
    return s;
}

template <class T>
void TakeList(const Json& j, const char* name, std::vector<T>& out, T (*read)(const Json&)) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if (!it->is_array()) throw std::invalid_argument(name);
    for (const Json& e : *it) out.push_back(read(e));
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

std::optional<Saving> ProgressRecord::Read(const std::string& text) {
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    Saving record;
    try {
        Take(j, "crystals", record.crystals);
        Take(j, "level", record.level);
        Take(j, "cur_sucha", record.cur_sucha);
        Take(j, "star_count", record.star_count);
        TakeList(j, "levellist", record.levellist, &ReadLevel);
        TakeList(j, "suchalist", record.suchalist, &ReadSucha);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return record;
}

}  // namespace game
