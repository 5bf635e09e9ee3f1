#include "engine/render/SpriteLoader.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/platform/AssetPaths.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Sprite>>& Loaded() {
    static std::map<std::string, std::shared_ptr<Sprite>> sprites;
    return sprites;
}
}  // namespace

void SpriteLoader::ReadSettings(Sprite& sprite, const std::string& jsonPath) {
    std::ifstream in(jsonPath);
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
        Log::Line("sprite settings are not a JSON object: " + jsonPath);
        return;
    }
    sprite.pixelsPerUnit = j.value("pixelsPerUnit", sprite.pixelsPerUnit);
    const auto border = j.find("border");
    if (border != j.end() && border->is_array() && border->size() == 4) {
        sprite.borderLeft = (*border)[0].get<float>();
        sprite.borderBottom = (*border)[1].get<float>();
        sprite.borderRight = (*border)[2].get<float>();
        sprite.borderTop = (*border)[3].get<float>();
    }
}

std::shared_ptr<Sprite> SpriteLoader::Load(const std::string& name) {
    auto& loaded = Loaded();
    auto it = loaded.find(name);
    if (it != loaded.end()) return it->second;
    const std::string png = AssetPaths::Resolve("sprites/" + name + ".png");
    SDL_Surface* picture = IMG_Load(png.c_str());
    if (!picture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->path = png;
    sprite->width = picture->w;
    sprite->height = picture->h;
    SDL_FreeSurface(picture);
    const std::string json = AssetPaths::Resolve("sprites/" + name + ".json");
    if (std::filesystem::exists(json)) ReadSettings(*sprite, json);
    loaded[name] = sprite;
    return sprite;
}

void SpriteLoader::Clear() { Loaded().clear(); }

}  // namespace engine
