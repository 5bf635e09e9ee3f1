#pragma once
#include <memory>
#include <vector>

struct SDL_Surface;

namespace engine {

// Where a picture lies in an atlas page, in texture coordinates (rows top first, as stored).
struct AtlasRegion {
    unsigned texture = 0;
    float s0 = 0, t0 = 0, s1 = 1, t1 = 1;
    bool opaque = false;  // every pixel of the picture
    // A picture coordinate (v up from the bottom row, as quads give it) as the same spot of
    // the page, in that convention again, so that shaders sample pages and pictures alike.
    float U(float u) const { return s0 + u * (s1 - s0); }
    float V(float v) const { return 1.f - (t0 + (1.f - v) * (t1 - t0)); }
};

// Pictures packed side by side into large textures, so that quads with different pictures
// can share a draw call. Each picture gets a border of its own edge pixels, so that smooth
// sampling at its edge reads what a picture of its own would read.
class GlAtlas {
public:
    static constexpr int kPageSize = 1024;
    // Pictures wider or higher than largest pixels are not packed.
    explicit GlAtlas(int largest);
    ~GlAtlas();
    GlAtlas(const GlAtlas&) = delete;
    GlAtlas& operator=(const GlAtlas&) = delete;

    // The region of a copy of an RGBA32 surface; false when it cannot be packed (too large).
    bool Add(const SDL_Surface* rgba, AtlasRegion& out, int& page);
    // Forgets what page holds: its regions may be given out again.
    void Clear(int page);
    int Pages() const { return int(pages.size()); }

private:
    struct Page {
        unsigned texture = 0;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    bool Reserve(int w, int h, int& page, int& x, int& y);
    AtlasRegion RegionOf(int page, int x, int y, int w, int h) const;
    void NewPage();
    std::vector<Page> pages;
    int largest;
    unsigned context;
};

}  // namespace engine
