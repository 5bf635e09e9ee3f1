#include "engine/render/GlAtlas.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/GlApi.h"
#include "engine/render/GlContext.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Multisampled edge pixels sample at their centre, which may lie outside the quad: the
// border covers how far that reaches into a shrunken picture.
constexpr int kBorder = 4;

// The pixels with a border of copies of their edge pixels.
std::vector<Uint32> Bordered(const SDL_Surface* rgba) {
    const int w = rgba->w, h = rgba->h, bw = w + 2 * kBorder;
    std::vector<Uint32> out(size_t(bw) * size_t(h + 2 * kBorder));
    for (int y = 0; y < h + 2 * kBorder; ++y) {
        const int sy = std::clamp(y - kBorder, 0, h - 1);
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + sy * rgba->pitch);
        for (int x = 0; x < bw; ++x) out[size_t(y) * size_t(bw) + size_t(x)] = row[std::clamp(x - kBorder, 0, w - 1)];
    }
    return out;
}
}  // namespace

GlAtlas::GlAtlas(int largest) : largest(std::min(largest, kPageSize - 2 * kBorder)), context(GlContext::Live()) {
    glGenFramebuffers(1, &readFramebuffer);
    glGenFramebuffers(1, &drawFramebuffer);
}

GlAtlas::~GlAtlas() {
    if (context != GlContext::Live()) return;
    for (const Page& p : pages) glDeleteTextures(1, &p.texture);
    glDeleteFramebuffers(1, &readFramebuffer);
    glDeleteFramebuffers(1, &drawFramebuffer);
}

void GlAtlas::NewPage() {
    Page p;
    glGenTextures(1, &p.texture);
    glBindTexture(GL_TEXTURE_2D, p.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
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
        Page& p = pages[i];
        if (p.shelfX + bw > kPageSize) {
            p.shelfY += p.shelfHeight;
            p.shelfX = p.shelfHeight = 0;
        }
        if (p.shelfY + bh > kPageSize) continue;
        page = int(i);
        x = p.shelfX + kBorder;
        y = p.shelfY + kBorder;
        p.shelfX += bw;
        p.shelfHeight = std::max(p.shelfHeight, bh);
        return true;
    }
}

void GlAtlas::Clear(int page) {
    Page& p = pages[size_t(page)];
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
    glTexSubImage2D(GL_TEXTURE_2D, 0, x - kBorder, y - kBorder, rgba->w + 2 * kBorder, rgba->h + 2 * kBorder, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
    out = RegionOf(page, x, y, rgba->w, rgba->h);
    return true;
}

bool GlAtlas::Add(const Texture& texture, AtlasRegion& out, int& page) {
    const int w = texture.width(), h = texture.height();
    int x = 0, y = 0;
    if (!Reserve(w, h, page, x, y)) return false;
    GLint read = 0, draw = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pages[size_t(page)].texture, 0);
    // The picture, then its border: each edge row and column stretched outwards, corners included.
    auto copy = [&](int sx0, int sy0, int sx1, int sy1, int dx0, int dy0, int dx1, int dy1) {
        glBlitFramebuffer(sx0, sy0, sx1, sy1, x + dx0, y + dy0, x + dx1, y + dy1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    copy(0, 0, w, h, 0, 0, w, h);
    for (int dy : {-1, 0, 1})
        for (int dx : {-1, 0, 1}) {
            if (dx == 0 && dy == 0) continue;
            const int sx0 = dx < 0 ? 0 : dx > 0 ? w - 1 : 0, sx1 = dx < 0 ? 1 : dx > 0 ? w : w;
            const int sy0 = dy < 0 ? 0 : dy > 0 ? h - 1 : 0, sy1 = dy < 0 ? 1 : dy > 0 ? h : h;
            const int tx0 = dx < 0 ? -kBorder : dx > 0 ? w : 0, tx1 = dx < 0 ? 0 : dx > 0 ? w + kBorder : w;
            const int ty0 = dy < 0 ? -kBorder : dy > 0 ? h : 0, ty1 = dy < 0 ? 0 : dy > 0 ? h + kBorder : h;
            copy(sx0, sy0, sx1, sy1, tx0, ty0, tx1, ty1);
        }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(draw));
    if (scissor) glEnable(GL_SCISSOR_TEST);
    out = RegionOf(page, x, y, w, h);
    return true;
}

}  // namespace engine
