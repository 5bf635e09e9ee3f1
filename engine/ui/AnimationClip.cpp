/*
 * Turns an animation's JSON into curves and evaluates them. Load parses the file and hands it to
 * FromJson, which builds each curve through ReadCurve and ReadKeys; a DataError from these gains
 * the curve's index and then the file name on its way up. Evaluate relies on what ReadKeys
 * ensures: at least one key, in ascending time.
 */
#include "engine/ui/AnimationClip.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/AssetPaths.h"
#include "engine/scene/TypeDesc.h"

namespace engine {

namespace {

using nlohmann::json;

// The type test comes in as a pointer to a json member, so one helper serves lists, strings,
// numbers and booleans. The result refers into j and must not outlive it.
const json& Require(const json& j, const char* key, bool (json::*is)() const noexcept, const char* what) {
    auto it = j.find(key);
    if (it == j.end() || !((*it).*is)()) throw DataError(key, std::string("expected ") + what);
    return *it;
}

std::vector<AnimationClip::Key> ReadKeys(const json& j) {
    std::vector<AnimationClip::Key> keys;
    for (const json& k : Require(j, "keys", &json::is_array, "a list of keys")) {
        if (!k.is_object()) throw DataError("keys", "expected {\"time\": ..., \"value\": ...}");
        keys.push_back({Require(k, "time", &json::is_number, "a number").get<float>(),
                        Require(k, "value", &json::is_number, "a number").get<float>()});
    }
    if (keys.empty()) throw DataError("keys", "a curve needs at least one key");
    // Stable, so keys at the same time keep their file order and make a jump: with values 5 then 9
    // at time 1, the curve nears 5 before 1 and is 9 from there.
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return keys;
}

AnimationClip::Curve ReadCurve(const json& j) {
    if (!j.is_object()) throw DataError("", "expected a curve object");
    AnimationClip::Curve c;
    // The path may be left out. One that is not a string raises the json library's own exception,
    // which Load turns into a DataError.
    c.path = j.value("path", "");
    c.component = Require(j, "component", &json::is_string, "a component type name").get<std::string>();
    c.field = Require(j, "field", &json::is_string, "a field path").get<std::string>();
    c.keys = ReadKeys(j);
    return c;
}

}  // namespace

float AnimationClip::Curve::Evaluate(float t) const {
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Here t lies strictly between the first and last times, so the key found exists and has one
    // before it. Keys (0, 10) and (2, 20) at t = 0.5 give 10 + 10 * 0.5 / 2 = 12.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    return span > 0 ? prev->value + (next->value - prev->value) * (t - prev->time) / span : next->value;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const std::string& name, const nlohmann::json& j) {
    if (!j.is_object()) throw DataError("", "an animation is an object with \"curves\"");
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    const json& curves = Require(j, "curves", &json::is_array, "a list of curves");
    for (size_t i = 0; i < curves.size(); ++i) {
        try {
            clip->curves.push_back(ReadCurve(curves[i]));
        } catch (DataError& e) {
            std::string where = "curves[" + std::to_string(i) + "]";
            // A fault in "keys" of the second curve is reported as "curves[1].keys"; a fault with
            // no field names the curve alone.
            throw DataError(e.field.empty() ? where : where + "." + e.field, e.what());
        }
        clip->length = std::max(clip->length, clip->curves.back().keys.back().time);
    }
    // A given length wins even when it is shorter than the curves, so keys past it are not reached
    // in playback.
    if (j.contains("length")) clip->length = Require(j, "length", &json::is_number, "a number of seconds").get<float>();
    if (j.contains("loop")) clip->loop = Require(j, "loop", &json::is_boolean, "true or false").get<bool>();
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& name) {
    const std::string file = AssetPaths::Resolve("animations/" + name + ".json");
    if (!std::filesystem::is_regular_file(file)) return nullptr;
    std::ifstream in(file);
    try {
        return FromJson(name, json::parse(in));
    } catch (json::exception& e) {
        throw DataError("", file + ": " + e.what());
    } catch (DataError& e) {
        throw DataError("", file + ": " + e.field + ": " + e.what());
    }
}

}  // namespace engine
