/*
 * Builds an overview page from a list of pictures. Add shrinks each picture at once and keeps only
 * the small copy; Compose then sizes the page from the number of entries, draws the pictures and
 * has Label write the names. Compose and Label work out the cell position with the same formula
 * from the entry's index, so a change to the layout has to be made in both.
 */
#include "tools/contact/ContactSheet.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace contact {

using art::Canvas;
using art::Color;

namespace {

constexpr int kLabel = 16;

void Stamp(Canvas& page, SDL_Surface* text, int x0, int y0) {
    // RGBA32 means the byte order R, G, B, A in memory on any platform, which is why px[3] below
    // is the alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_RGBA32, 0);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* px = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            // Clips at the right and bottom edges only, so x0 and y0 must not be negative.
            if (x0 + x >= page.Width() || y0 + y >= page.Height() || px[3] == 0) continue;
            Color under = page.At(x0 + x, y0 + y);
            page.Set(x0 + x, y0 + y, Color::Mix(under, Color::White(), px[3] / 255.f));
        }
    SDL_FreeSurface(rgba);
}

}  // namespace

ContactSheet::ContactSheet(int columns, int cell) : columns_(columns), cell_(cell) {}

void ContactSheet::Add(const std::string& name, const Canvas& picture) {
    // The 8 pixels leave a margin of at least 4 on each side once the picture is centred.
    entries_.push_back({name, Shrunk(picture, cell_ - 8)});
}

Canvas ContactSheet::Shrunk(const Canvas& picture, int box) {
    // Capped at 1, so small pictures are not enlarged. A 256 x 64 picture in a box of 128 gets 0.5
    // and becomes 128 x 32.
    float scale = std::min(1.f, float(box) / std::max(picture.Width(), picture.Height()));
    int w = std::max(1, int(picture.Width() * scale)), h = std::max(1, int(picture.Height() * scale));
    Canvas small(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The source pixels behind one target pixel, end exclusive: at scale 0.5, x = 3 covers
            // columns 6 and 7.
            int x0 = int(x / scale), x1 = std::max(x0 + 1, int((x + 1) / scale));
            int y0 = int(y / scale), y1 = std::max(y0 + 1, int((y + 1) / scale));
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    Color c = picture.At(sx, sy);
                    // Weighting by alpha keeps the hidden colour of transparent pixels out. One
                    // opaque red and one clear pixel average to pure red at alpha 0.5.
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            float n = float((x1 - x0) * (y1 - y0));
            small.Set(x, y, a > 0 ? Color{r / a, g / a, b / a, a / n} : Color{0, 0, 0, 0});
        }
    return small;
}

Canvas ContactSheet::Checker(int width, int height) const {
    Canvas page(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            page.Set(x, y, ((x / 8 + y / 8) % 2) ? Color::Hex(0x56606B) : Color::Hex(0x646E7A));
    return page;
}

Canvas ContactSheet::Compose(const std::string& fontPath) const {
    // Rounds up: 23 entries in 10 columns give 32 / 10 = 3 rows.
    int rows = int(entries_.size() + columns_ - 1) / columns_;
    Canvas page = Checker(columns_ * cell_, rows * (cell_ + kLabel));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Canvas& pic = entries_[i].picture;
        int cx = int(i % columns_) * cell_, cy = int(i / columns_) * (cell_ + kLabel);
        page.Draw(pic, cx + (cell_ - pic.Width()) / 2, cy + (cell_ - pic.Height()) / 2);
    }
    Label(page, fontPath);
    return page;
}

void ContactSheet::Label(Canvas& page, const std::string& fontPath) const {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 10);
    if (!font) throw std::runtime_error(TTF_GetError());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, entries_[i].name.c_str(), SDL_Color{255, 255, 255, 255});
        int cx = int(i % columns_) * cell_, cy = int(i / columns_) * (cell_ + kLabel);
        Stamp(page, text, cx + 2, cy + cell_ + 1);
        SDL_FreeSurface(text);
    }
    // The font has to be closed while the library is still initialised.
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace contact
