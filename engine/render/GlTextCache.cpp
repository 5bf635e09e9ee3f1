#include "engine/render/GlTextCache.h"

#include <SDL_ttf.h>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr long long kKeepFrames = 300;
}

Texture* GlTextCache::Line(const Font& font, const std::string& utf8, float pixelSize, bool bold) {
    if (utf8.empty()) return nullptr;
    const std::string key = font.path + '|' + std::to_string(int(pixelSize + 0.5f)) + (bold ? "b|" : "r|") + utf8;
    auto it = lines.find(key);
    if (it != lines.end() && it->second.texture->IsLive()) {
        it->second.lastUsed = frame;
        return it->second.texture.get();
    }
    TTF_Font* face = font.Face(pixelSize, bold);
    if (!face) return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    auto texture = Texture::FromSurface(rendered);
    SDL_FreeSurface(rendered);
    if (!texture) return nullptr;
    lines[key] = {texture, frame};
    return texture.get();
}

void GlTextCache::NewFrame() {
    ++frame;
    for (auto it = lines.begin(); it != lines.end();)
        it = frame - it->second.lastUsed > kKeepFrames ? lines.erase(it) : std::next(it);
}

}  // namespace engine
