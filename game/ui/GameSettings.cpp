/*
 * Looks up text settings by section and key in settings.json, and answers with an empty string
 * where there is no such text.
 */
#include "game/ui/GameSettings.h"

#include <nlohmann/json.hpp>

#include "engine/data/JsonFile.h"
#include "engine/data/LoadError.h"
#include "engine/platform/AssetPaths.h"
#include "engine/platform/Log.h"

namespace game {

namespace {

nlohmann::json ReadSettings() {
    try {
        return engine::JsonFile::Read(engine::AssetPaths::Resolve("settings.json"));
    } catch (const engine::LoadError&) {
        // The parser's message may quote the file, and the file holds the advertising key.
        engine::Log::Line("settings.json cannot be read; going on without settings");
        // An empty object lets each lookup miss in the ordinary way, so Text needs no case for a
        // failed read.
        return nlohmann::json::object();
    }
}

}  // namespace

std::string GameSettings::Text(const std::string& section, const std::string& key) {
    // Read on the first call and kept; a later change to the file is not seen.
    static const nlohmann::json settings = ReadSettings();
    const auto s = settings.find(section);
    if (s == settings.end() || !s->is_object()) return "";
    const auto v = s->find(key);
    return v != s->end() && v->is_string() ? v->get<std::string>() : "";
}

}  // namespace game
