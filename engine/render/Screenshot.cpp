/*
 * Reads the current window's OpenGL framebuffer into memory and can save it as a PNG. Read turns
 * the rows top first and returns an empty image without a window or context. Write calls Read and
 * takes an empty pixel buffer as failure.
 */
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/render/GlApi.h"

namespace engine {

Color Screenshot::Image::At(int x, int y) const {
    // Rows are stored from the top while y counts from the bottom: with height 100, y 0 reads row
    // 99. x and y must lie inside the image.
    const size_t i = (size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4;
    return {rgba[i] / 255.f, rgba[i + 1] / 255.f, rgba[i + 2] / 255.f, rgba[i + 3] / 255.f};
}

Screenshot::Image Screenshot::Read() {
    Image image;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window || !SDL_GL_GetCurrentContext()) return image;
    SDL_GL_GetDrawableSize(window, &image.width, &image.height);
    const size_t row = size_t(image.width) * 4;
    std::vector<uint8_t> bottomUp(row * size_t(image.height));
    // Rows come without padding, matching the row size used for the buffer and the copy below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    for (int y = 0; y < image.height; ++y)
        std::copy_n(bottomUp.begin() + std::ptrdiff_t(row * size_t(image.height - 1 - y)), row,
                    image.rgba.begin() + std::ptrdiff_t(row * size_t(y)));
    // The picture is opaque whatever alpha the blending left in the framebuffer.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool Screenshot::Write(const std::string& path) {
    Image image = Read();
    if (image.rgba.empty()) {
        Log::Line("no picture to save: nothing is drawn with OpenGL");
        return false;
    }
    // The surface borrows the pixels of image instead of copying them, so image has to outlive it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                                        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (!saved) Log::Line("cannot write " + path + ": " + SDL_GetError());
    SDL_FreeSurface(s);
    return saved;
}

}  // namespace engine
