#include "game/construction/BridgeFile.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/data/LoadError.h"
#include "engine/math/NumberRange.h"
#include "engine/platform/DurableFile.h"

namespace game {

using nlohmann::json;

namespace {

struct Where {
    const std::string& path;
    std::string bridge;
    size_t bar = 0;
    [[noreturn]] void Fail(const std::string& field, const std::string& why) const {
        std::string at = path + ": bridge \"" + bridge + "\"";
        if (!field.empty()) at += ", bar " + std::to_string(bar) + ", field " + field;
        throw engine::LoadError(at + ": " + why);
    }
};

// No level's build view spans more than some tens of units around its origin; an end
// beyond this could never be drawn, and would overflow every whole-number use of it.
constexpr double kReach = 1000;
constexpr size_t kLargestFile = 1 << 20;  // far above any bridge the build limit allows

float ReadCoordinate(const json& c, const char* field, const Where& w) {
    const double v = c.get<double>();
    if (!(std::fabs(v) <= kReach)) w.Fail(field, "beyond the reach of a level (" + c.dump() + ")");
    return float(v);
}

engine::Vec2 ReadEnd(const json& bar, const char* field, const Where& w) {
    const auto it = bar.find(field);
    if (it == bar.end()) w.Fail(field, "missing");
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        w.Fail(field, "expected [x, y]");
    return {ReadCoordinate((*it)[0], field, w), ReadCoordinate((*it)[1], field, w)};
}

// A run's load on a bar, as a share of its break force.
std::optional<float> ReadPeak(const json& bar, const Where& w) {
    const auto it = bar.find("peak");
    if (it == bar.end()) return std::nullopt;
    if (!it->is_number() || !(it->get<double>() >= 0 && it->get<double>() <= 1))
        w.Fail("peak", "expected a number from 0 to 1");
    return float(it->get<double>());
}

std::optional<Bridge::Break> ReadBreak(const json& bar, const Where& w) {
    const auto it = bar.find("firstBreak");
    if (it == bar.end()) return std::nullopt;
    if (!it->is_object()) w.Fail("firstBreak", "expected {\"at\": [x, y], \"time\": seconds}");
    const auto time = it->find("time");
    // Read as a double: a time beyond a float's range is refused, not cast out of it.
    if (time == it->end() || !time->is_number() || !engine::JsonFitsIn<float>(*time) || !(time->get<double>() >= 0))
        w.Fail("firstBreak", "expected a time of 0 seconds or more");
    return Bridge::Break{ReadEnd(*it, "at", w), float(time->get<double>())};
}

Bridge::Member ReadBar(const json& bar, const Where& w) {
    if (!bar.is_object()) w.Fail("", "bar " + std::to_string(w.bar) + " is not an object");
    for (const auto& [key, value] : bar.items())
        if (key != "kind" && key != "from" && key != "to" && key != "peak" && key != "firstBreak")
            w.Fail(key, "unknown field");
    const auto kind = bar.find("kind");
    if (kind == bar.end()) w.Fail("kind", "missing");
    if (!kind->is_number_integer()) w.Fail("kind", "expected a whole number");
    if (!engine::JsonFitsIn<int>(*kind)) w.Fail("kind", "out of range (" + kind->dump() + ")");
    return {kind->get<int>(), ReadEnd(bar, "from", w), ReadEnd(bar, "to", w), ReadPeak(bar, w), ReadBreak(bar, w)};
}

// Grid ends are whole numbers and are written as such.
json Coordinate(float c) {
    return c == std::nearbyint(c) && engine::FitsIn<int>(c) ? json(int(c)) : json(c);
}
json EndJson(engine::Vec2 v) { return json::array({Coordinate(v.x), Coordinate(v.y)}); }
// A run's figures to a thousandth, which is all that is shown of them.
json Rounded(float v) { return std::round(double(v) * 1000.0) / 1000.0; }

}  // namespace

BridgeFile::Bridges BridgeFile::Parse(const std::string& text, const std::string& path) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        throw engine::LoadError(path + ": not JSON: " + e.what());
    }
    if (!doc.is_object()) throw engine::LoadError(path + ": expected an object of named bridges");
    Bridges out;
    for (const auto& [name, bars] : doc.items()) {
        Where w{path, name};
        if (!bars.is_array()) w.Fail("", "expected a list of bars");
        Bridge& bridge = out[name];
        for (w.bar = 0; w.bar < bars.size(); ++w.bar) bridge.bars.push_back(ReadBar(bars[w.bar], w));
    }
    return out;
}

BridgeFile::Bridges BridgeFile::Read(const std::string& path) {
    std::string why;
    const auto text = engine::DurableFile(path).Read(&why, kLargestFile);
    if (!text) throw engine::LoadError(path + ": cannot be read: " + why);
    return Parse(*text, path);
}

std::string BridgeFile::Text(const Bridges& bridges) {
    // One bar a line, so that a diff shows which bar moved.
    std::string out = "{";
    const char* comma = "\n  ";
    for (const auto& [name, bridge] : bridges) {
        out += comma + json(name).dump() + ": [";
        const char* sep = "\n";
        for (const auto& bar : bridge.bars) {
            json b = {{"kind", bar.kind}, {"from", EndJson(bar.from)}, {"to", EndJson(bar.to)}};
            if (bar.peak) b["peak"] = Rounded(*bar.peak);
            if (bar.firstBreak)
                b["firstBreak"] = {{"at", {Rounded(bar.firstBreak->at.x), Rounded(bar.firstBreak->at.y)}},
                                   {"time", Rounded(bar.firstBreak->time)}};
            out += sep + std::string("    ") + b.dump();
            sep = ",\n";
        }
        out += bridge.bars.empty() ? "]" : "\n  ]";
        comma = ",\n  ";
    }
    return out + "\n}\n";
}

void BridgeFile::Write(const std::string& path, const Bridges& bridges) {
    if (std::string why = engine::DurableFile(path).Replace(Text(bridges)); !why.empty())
        throw engine::LoadError(path + ": cannot be written: " + why);
}

}  // namespace game
