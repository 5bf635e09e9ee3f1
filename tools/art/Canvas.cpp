/*
 * Composites shapes, generated textures and other canvases into one premultiplied pixel buffer.
 * Fill, Cover and Draw all reach it through Blend, and Shadow is a Fill of a displaced shape.
 * Calls take effect at once, so their order is the layer order, and Clip trims only what has been
 * drawn before it.
 */
#include "tools/art/Canvas.h"

#include <algorithm>

namespace art {

namespace {

// Maps signed distance to 0..1, with the edge itself at 0.5, so the ramp reaches half of
// `softness` to either side. With softness 4, distance 1 gives t = 0.25 and an eased 0.156.
// Softness must be above 0.
float Coverage(float distance, float softness) {
    float t = std::clamp(0.5f - distance / softness, 0.f, 1.f);
    return softness > 1 ? t * t * (3 - 2 * t) : t;
}

Vec2 PixelCentre(int x, int y) { return {x + 0.5f, y + 0.5f}; }

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, Color{0, 0, 0, 0}) {}

void Canvas::Fill(const Shape& shape, const Paint& paint, float softness) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Vec2 p = PixelCentre(x, y);
            float c = Coverage(shape(p), softness);
            if (c > 0) Blend(x, y, paint(p), c);
        }
}

void Canvas::Shadow(const Shape& shape, Vec2 offset, float blur, float opacity) {
    Fill(shape.Moved(offset), Color::Hex(0x10151C, opacity), blur);
}

void Canvas::Cover(const Paint::Source& source, int samples) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Color sum{0, 0, 0, 0};
            // Samples are summed weighted by alpha, so transparent ones add no colour. With 2 x 2
            // samples, one opaque red and three clear ones give pure red at coverage 0.25.
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    Color c = source({x + (sx + 0.5f) / samples, y + (sy + 0.5f) / samples});
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            if (sum.a <= 0) continue;
            Blend(x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1}, sum.a / float(samples * samples));
        }
}

void Canvas::Draw(const Canvas& other, int x0, int y0, float opacity) {
    for (int y = 0; y < other.height_; ++y)
        for (int x = 0; x < other.width_; ++x) {
            int tx = x0 + x, ty = y0 + y;
            // Parts that hang over the border are dropped, because pixel access has no bounds
            // check of its own.
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            Blend(tx, ty, other.At(x, y), opacity);
        }
}

void Canvas::Clip(const Shape& shape) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float c = Coverage(shape(PixelCentre(x, y)), 1);
            Color& p = pixels_[std::size_t(y) * width_ + x];
            // Scaling all four premultiplied components fades the pixel without changing its
            // straight colour.
            p = {p.r * c, p.g * c, p.b * c, p.a * c};
        }
}

void Canvas::Recolour(const std::function<Color(Color)>& recolour) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (At(x, y).a > 0) Set(x, y, recolour(At(x, y)));
}

Color Canvas::At(int x, int y) const {
    const Color& p = pixels_[std::size_t(y) * width_ + x];
    // Avoids a division by zero alpha.
    if (p.a <= 0) return {0, 0, 0, 0};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Canvas::Set(int x, int y, Color c) {
    pixels_[std::size_t(y) * width_ + x] = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

void Canvas::Blend(int x, int y, Color c, float coverage) {
    // Takes a straight colour and premultiplies it here: white at alpha 0.5 over opaque black
    // stores 0.5 grey with alpha 1.
    float a = std::clamp(c.a * coverage, 0.f, 1.f);
    Color& p = pixels_[std::size_t(y) * width_ + x];
    float keep = 1 - a;
    p = {c.r * a + p.r * keep, c.g * a + p.g * keep, c.b * a + p.b * keep, a + p.a * keep};
}

}  // namespace art
