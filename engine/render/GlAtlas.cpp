/*
 * Packs pictures into shared texture pages and reports where each one lies. Add reserves a place,
 * uploads the picture with its border, and returns a region that leaves the border out. Pages are
 * filled in rows and added when no existing one has room. The calls need the GL context current,
 * and Add leaves its page bound as the 2D texture.
 */
#include "engine/render/GlAtlas.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/GlApi.h"
#include "engine/render/GlContext.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Wide enough for smooth sampling of a shrunken picture at its very edge.
constexpr int kBorder = 4;

// The pixels with a border of copies of their edge pixels.
std::vector<Uint32> Bordered(const SDL_Surface* rgba) {
    const int w = rgba->w, h = rgba->h, bw = w + 2 * kBorder;
    std::vector<Uint32> out(size_t(bw) * size_t(h + 2 * kBorder));
    for (int y = 0; y < h + 2 * kBorder; ++y) {
        const int sy = std::clamp(y - kBorder, 0, h - 1);
        // The pitch is in bytes and may exceed four times the width, so the row is found by bytes
        // before the cast to pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + sy * rgba->pitch);
        for (int x = 0; x < bw; ++x) out[size_t(y) * size_t(bw) + size_t(x)] = row[std::clamp(x - kBorder, 0, w - 1)];
    }
    return out;
}
}  // namespace

// The cap of 1024 - 8 = 1016 lets any accepted picture fit on an empty page with its border, which
// is what ends the loop in Reserve.
GlAtlas::GlAtlas(int largest) : largest(std::min(largest, kPageSize - 2 * kBorder)), context(GlContext::Live()) {}

GlAtlas::~GlAtlas() {
    // Texture names belong to their context; in a different one the same numbers could stand for
    // other textures.
    if (context != GlContext::Live()) return;
    for (const Page& p : pages) glDeleteTextures(1, &p.texture);
}

void GlAtlas::NewPage() {
    Page p;
    glGenTextures(1, &p.texture);
    glBindTexture(GL_TEXTURE_2D, p.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter needs mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pages.push_back(p);
}

// Shelves: pictures side by side in rows as high as the highest of them.
bool GlAtlas::Reserve(int w, int h, int& page, int& x, int& y) {
    const int bw = w + 2 * kBorder, bh = h + 2 * kBorder;
    if (w <= 0 || h <= 0 || w > largest || h > largest) return false;
    for (size_t i = 0;; ++i) {
        if (i == pages.size()) NewPage();
        // Taken only after NewPage, because adding to the vector may move its elements.
        Page& p = pages[i];
        // The row is full, so the next one starts below its highest picture.
        if (p.shelfX + bw > kPageSize) {
            p.shelfY += p.shelfHeight;
            p.shelfX = p.shelfHeight = 0;
        }
        if (p.shelfY + bh > kPageSize) continue;
        page = int(i);
        // The position is that of the picture itself, inside its border. A first picture 100 wide
        // takes 108 pixels and gets x = 4; its neighbour gets x = 112.
        x = p.shelfX + kBorder;
        y = p.shelfY + kBorder;
        p.shelfX += bw;
        p.shelfHeight = std::max(p.shelfHeight, bh);
        return true;
    }
}

void GlAtlas::Clear(int page) {
    Page& p = pages[size_t(page)];
    // The texture and its pixels stay; later pictures overwrite them, so regions handed out before
    // must no longer be used.
    p.shelfX = p.shelfY = p.shelfHeight = 0;
}

AtlasRegion GlAtlas::RegionOf(int page, int x, int y, int w, int h) const {
    const float k = 1.f / float(kPageSize);
    return {pages[size_t(page)].texture, float(x) * k, float(y) * k, float(x + w) * k, float(y + h) * k};
}

bool GlAtlas::Add(const SDL_Surface* rgba, AtlasRegion& out, int& page) {
    int x = 0, y = 0;
    if (!Reserve(rgba->w, rgba->h, page, x, y)) return false;
    const std::vector<Uint32> pixels = Bordered(rgba);
    glBindTexture(GL_TEXTURE_2D, pages[size_t(page)].texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The upload begins at the border's corner, kBorder pixels before the reserved position on
    // both axes.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x - kBorder, y - kBorder, rgba->w + 2 * kBorder, rgba->h + 2 * kBorder, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
    out = RegionOf(page, x, y, rgba->w, rgba->h);
    out.opaque = Texture::AllOpaque(rgba);
    return true;
}

}  // namespace engine
