/*
 * Opens SDL_ttf faces on demand and measures text with them. Measure, LineHeight and the fitting
 * search all go through Face, which caches one face per whole size and weight. FitSize tries sizes
 * through Fits, which wraps the text with the same measurements that it then checks.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/TextLayout.h"

namespace engine {

namespace {
// Rounds to the nearest whole size, and never below 1: 12.5 gives 13 and 0.2 gives 1.
int WholeSize(float pixelSize) { return std::max(1, int(std::lround(pixelSize))); }

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() == 0) return true;
    Log::Line(std::string("SDL_ttf failed to start: ") + TTF_GetError());
    return false;
}
}  // namespace

Font::~Font() {
    // Once SDL_ttf has shut down, its faces may no longer be closed.
    if (!TTF_WasInit()) return;
    for (auto& [key, face] : faces)
        if (face) TTF_CloseFont(face);
}

TTF_Font* Font::Face(float pixelSize, bool bold) const {
    const int size = WholeSize(pixelSize);
    // Size 12 has key 24 for regular and 25 for bold, so the weights never collide.
    const int key = size * 2 + (bold ? 1 : 0);
    auto it = faces.find(key);
    if (it != faces.end()) return it->second;
    TTF_Font* face = nullptr;
    if (EnsureTtf()) {
        const bool ownBold = bold && !boldPath.empty();
        face = TTF_OpenFont((ownBold ? boldPath : path).c_str(), size);
        if (!face) Log::Line("cannot open font " + path + ": " + TTF_GetError());
        if (face && bold && !ownBold) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    }
    // A failure is cached as null too, so a bad file is tried and logged once per size and weight.
    faces[key] = face;
    return face;
}

Vec2 Font::Measure(const std::string& utf8, float pixelSize, bool bold) const {
    TTF_Font* face = Face(pixelSize, bold);
    if (!face) return {};
    const std::string text = TextLayout::WithoutZeroWidth(utf8);
    // Empty text keeps the height of a line, with width 0.
    int w = 0, h = TTF_FontHeight(face);
    if (!text.empty()) TTF_SizeUTF8(face, text.c_str(), &w, &h);
    return {float(w), float(h)};
}

float Font::LineHeight(float pixelSize, bool bold) const {
    TTF_Font* face = Face(pixelSize, bold);
    return face ? float(TTF_FontLineSkip(face)) : 0.f;
}

bool Font::Fits(const std::string& utf8, int size, float width, float height, bool wrap, bool bold) const {
    const float s = float(size);
    auto measure = [&](const std::string& line) { return Measure(line, s, bold).x; };
    const auto lines = TextLayout::Lines(utf8, wrap, width, measure);
    // Wrapping cannot shorten a single long word, so each line's width is checked again.
    for (const auto& line : lines)
        if (measure(line) > width) return false;
    return LineHeight(s, bold) * float(lines.size()) <= height;
}

float Font::FitSize(const std::string& utf8, float maxSize, float width, float height, bool wrap,
                    bool bold) const {
    // From here hi is a size that does not fit, unless the first test returns it. With a maximum
    // of 20 and 13 the largest that fits, the tries are 10, 15, 12, 13 and 14. If nothing fits,
    // the answer is still 1.
    int lo = 1, hi = std::max(1, int(std::floor(maxSize)));
    if (Fits(utf8, hi, width, height, wrap, bold)) return float(hi);
    // Text grows with its size, so the largest fitting size is found by halving.
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (Fits(utf8, mid, width, height, wrap, bold) ? lo : hi) = mid;
    }
    return float(lo);
}

}  // namespace engine
