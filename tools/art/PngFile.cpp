/*
 * Converts between a canvas and 8-bit RGBA surfaces, which SDL_image encodes and decodes.
 * Canvas::At and Set do the change between straight and premultiplied colour, as PNG stores
 * straight colour. Surfaces are held in SurfacePtr, so they are freed even when Fail throws.
 */
#include "tools/art/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace art {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Clamps before rounding, so out-of-range values cannot wrap around; 0.5 becomes 128.
Uint8 ToByte(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

// Call it directly after the failing SDL call, since the message comes from SDL's last error.
[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw std::runtime_error(what + " " + path + ": " + SDL_GetError());
}

}  // namespace

void PngFile::Save(const Canvas& canvas, const std::string& path) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 32,
                                                      SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    if (!surface) Fail("cannot make a surface for", path);
    for (int y = 0; y < canvas.Height(); ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad them beyond width x 4.
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < canvas.Width(); ++x) {
            Color c = canvas.At(x, y);
            Uint8 alpha = ToByte(c.a);
            // Fully transparent pixels carry no colour, which keeps the files small.
            row[x * 4 + 0] = alpha ? ToByte(c.r) : 0;
            row[x * 4 + 1] = alpha ? ToByte(c.g) : 0;
            row[x * 4 + 2] = alpha ? ToByte(c.b) : 0;
            row[x * 4 + 3] = alpha;
        }
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) Fail("cannot write", path);
}

Canvas PngFile::Load(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) Fail("cannot read", path);
    // The decoded file may have a palette or lack alpha; converting first lets the loop below rely
    // on four bytes in R, G, B, A order.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) Fail("cannot convert", path);
    Canvas canvas(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            canvas.Set(x, y, {row[x * 4] / 255.f, row[x * 4 + 1] / 255.f, row[x * 4 + 2] / 255.f, row[x * 4 + 3] / 255.f});
    }
    return canvas;
}

}  // namespace art
