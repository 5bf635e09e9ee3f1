/*
 * Reads the whole localisation file at the first lookup and keeps it while the program runs, so
 * the references handed out stay valid. For picks a language, then Text or List picks an entry by
 * key. The fallback to English covers whole languages only: a language that is in the file but
 * lacks a key throws.
 */
#include "game/ui/LocalisedTexts.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/data/JsonFile.h"
#include "engine/platform/AssetPaths.h"

namespace game {

namespace {

const char* const kFile = "text/localisation.json";

std::runtime_error Missing(const std::string& language, const std::string& key) {
    return std::runtime_error(std::string(kFile) + ": " + language + " has no text \"" + key + "\"");
}

}  // namespace

std::map<std::string, LocalisedTexts> LocalisedTexts::Load() {
    const nlohmann::json file = engine::JsonFile::Read(engine::AssetPaths::Resolve(kFile));
    std::map<std::string, LocalisedTexts> all;
    for (const auto& [code, entries] : file.items()) {
        LocalisedTexts& t = all[code];
        t.language = code;
        for (const auto& [key, value] : entries.items()) {
            // An array goes into lists and any other value into texts, so Text throws for a key
            // that holds an array.
            if (value.is_array())
                t.lists[key] = value.get<std::vector<std::string>>();
            else
                t.texts[key] = value.get<std::string>();
        }
    }
    // The fallback in For relies on this entry.
    if (!all.count("English")) throw std::runtime_error(std::string(kFile) + ": no English texts");
    return all;
}

const LocalisedTexts& LocalisedTexts::For(const std::string& language) {
    static const std::map<std::string, LocalisedTexts> all = Load();
    const auto it = all.find(language);
    return it != all.end() ? it->second : all.at("English");
}

const std::string& LocalisedTexts::Text(const std::string& key) const {
    const auto it = texts.find(key);
    if (it == texts.end()) throw Missing(language, key);
    return it->second;
}

const std::vector<std::string>& LocalisedTexts::List(const std::string& key) const {
    const auto it = lists.find(key);
    if (it == lists.end()) throw Missing(language, key);
    return it->second;
}

}  // namespace game
