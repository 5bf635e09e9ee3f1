/*
 * Loads sprites by name and keeps them in one cache for the whole program. Load looks in the cache
 * first, then reads the picture's size from its file header, applies the optional JSON settings
 * and stores the result. Pixels are not decoded here, and texture is left unset.
 */
#include "engine/render/SpriteLoader.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

uint32_t BigEndian(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// The size from the PNG header alone: the picture is decoded when a window first draws it.
bool ReadPngSize(const std::string& file, int& width, int& height) {
    static constexpr std::array<unsigned char, 16> kStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    if (!std::equal(kStart.begin(), kStart.end(), head.begin())) return false;
    // Width and height follow the 16 bytes checked above, high byte first: 0, 0, 1, 0 reads as
    // 256.
    const uint32_t w = BigEndian(&head[16]), h = BigEndian(&head[20]);
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return false;
    width = int(w);
    height = int(h);
    return true;
}
}  // namespace

void SpriteLoader::ReadSettings(Sprite& sprite, const std::string& jsonPath) {
    std::ifstream in(jsonPath);
    // With exceptions turned off, text that does not parse gives a discarded value, which the
    // is_object test rejects, so the sprite keeps its defaults.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
        Log::Line("sprite settings are not a JSON object: " + jsonPath);
        return;
    }
    // A missing key keeps the present value; a border without exactly four entries is ignored.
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
    int width = 0, height = 0;
    // A failure is not cached, so a later call with the same name tries the file again.
    if (!ReadPngSize(png, width, height)) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->path = png;
    sprite->width = width;
    sprite->height = height;
    const std::string json = AssetPaths::Resolve("sprites/" + name + ".json");
    if (std::filesystem::exists(json)) ReadSettings(*sprite, json);
    loaded[name] = sprite;
    return sprite;
}

// Drops the cache's own references: sprites held elsewhere live on, but the next Load of their
// name makes a separate object.
void SpriteLoader::Clear() { Loaded().clear(); }

}  // namespace engine
