/*
 * Uploads SDL surfaces as GL textures and makes a sprite's texture when it is first asked for.
 * Each texture remembers the context it was made in; when that is no longer the live one, Of and
 * White build a replacement. Both return plain pointers, while the sprite or the static white
 * texture keeps ownership.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/Log.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlContext.h"
#include "engine/render/Sprite.h"

namespace engine {

bool Texture::AllOpaque(const SDL_Surface* rgba) {
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

Texture::~Texture() {
    // Texture names mean something only within their own context; in a newer one the same number
    // could belong to another texture.
    if (IsLive()) glDeleteTextures(1, &name);
}

bool Texture::IsLive() const { return context != 0 && context == GlContext::Live(); }

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    // RGBA32 puts the bytes in R, G, B, A order on any machine, which both AllOpaque's alpha at
    // offset 3 and the GL_RGBA upload rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    std::shared_ptr<Texture> t(new Texture());
    t->context = GlContext::Live();
    t->w = rgba->w;
    t->h = rgba->h;
    t->solid = AllOpaque(rgba);
    glGenTextures(1, &t->name);
    glBindTexture(GL_TEXTURE_2D, t->name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Row length counts pixels of four bytes, so padded rows upload correctly: a pitch of 16 gives
    // 4. It goes back to 0 afterwards because the setting would otherwise apply to later uploads
    // too.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return t;
}

Texture* Texture::Of(Sprite& sprite) {
    if (sprite.texture && sprite.texture->IsLive()) return sprite.texture.get();
    SDL_Surface* picture = IMG_Load(sprite.path.c_str());
    if (!picture) {
        Log::Line("cannot read sprite " + sprite.path);
        return White();
    }
    sprite.texture = FromSurface(picture);
    SDL_FreeSurface(picture);
    return sprite.texture ? sprite.texture.get() : White();
}

Texture* Texture::White() {
    static std::shared_ptr<Texture> white;
    if (!white || !white->IsLive()) {
        Uint32 pixel = 0xFFFFFFFFu;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(&pixel, 1, 1, 32, 4, SDL_PIXELFORMAT_RGBA32);
        white = FromSurface(s);
        SDL_FreeSurface(s);
    }
    return white.get();
}

}  // namespace engine
