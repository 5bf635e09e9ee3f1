/*
 * Turns a line of text into a white picture on first request and hands out the stored one while it
 * stays in use. Of stamps the line with the current frame each time it is asked for; NewFrame
 * advances that count and lets go of lines left undrawn too long.
 */
#include "engine/render/GlTextCache.h"

#include <SDL_ttf.h>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr long long kKeepFrames = 300;
}

const GlTextCache::Line* GlTextCache::Of(const Font& font, const std::string& utf8, float pixelSize, bool bold) {
    if (utf8.empty()) return nullptr;
    // Sizes that round to the same whole pixel share an entry: 17.6 and 18.2 both give 18.
    const std::string key = font.path + '|' + std::to_string(int(pixelSize + 0.5f)) + (bold ? "b|" : "r|") + utf8;
    auto it = lines.find(key);
    if (it != lines.end()) {
        it->second.lastUsed = frame;
        return &it->second;
    }
    TTF_Font* face = font.Face(pixelSize, bold);
    if (!face) return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    Line line;
    line.width = rgba->w;
    line.height = rgba->h;
    line.lastUsed = frame;
    if (atlas.Add(rgba, line.region, line.page)) {
        // Counts of older pages survive the resize, and a new page starts at zero.
        linesOnPage.resize(size_t(atlas.Pages()));
        ++linesOnPage[size_t(line.page)];
    } else if (auto texture = Texture::FromSurface(rgba)) {
        line.region = {texture->id()};
        own[key] = texture;
    } else {
        SDL_FreeSurface(rgba);
        return nullptr;
    }
    SDL_FreeSurface(rgba);
    return &(lines[key] = line);
}

void GlTextCache::NewFrame() {
    ++frame;
    for (auto it = lines.begin(); it != lines.end();) {
        if (frame - it->second.lastUsed <= kKeepFrames) {
            ++it;
            continue;
        }
        // The key is still needed to find the texture in own, so the line itself is erased last.
        const int page = it->second.page;
        if (page < 0) own.erase(it->first);
        else if (--linesOnPage[size_t(page)] == 0) atlas.Clear(page);
        it = lines.erase(it);
    }
}

}  // namespace engine
