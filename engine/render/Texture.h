#pragma once
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

class Sprite;

// A picture on the GPU. Rows are stored top first, so texture row 0 is the picture's top.
class Texture {
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    // Whether every pixel of an RGBA32 surface is fully opaque.
    static bool AllOpaque(const SDL_Surface* rgba);
    // The sprite's texture, loaded from its file on first use in the live context.
    static Texture* Of(Sprite& sprite);
    // One opaque white pixel, for surfaces without a picture.
    static Texture* White();

    unsigned id() const { return name; }
    int width() const { return w; }
    int height() const { return h; }
    // Every pixel fully opaque: what is drawn with it hides what lies behind.
    bool opaque() const { return solid; }
    bool IsLive() const;

private:
    Texture() = default;
    unsigned name = 0;
    unsigned context = 0;
    int w = 0, h = 0;
    bool solid = false;
};

}  // namespace engine
