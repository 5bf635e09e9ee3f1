/*
 * Turns a sprite and a target rectangle into textured quads. Build picks the mode, takes the quads
 * from Sliced, Tiled or a single rectangle, and mirrors them at the end if asked. Positions are in
 * the rectangle's units and texture coordinates are shares of the picture; unitsPerPixel sets the
 * size of borders and tiles.
 */
#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Sprite.h"

namespace engine {

namespace {
constexpr int kMaxTiles = 4096;  // a tiny tile over a huge area must not stall a frame

// Border widths on one axis, shrunk together when they do not fit the length.
std::pair<float, float> FitBorders(float first, float second, float length) {
    // Borders of 30 and 10 on a length of 20 give k = 0.5, so 15 and 5, which meet without
    // overlapping.
    const float sum = first + second;
    if (sum <= length || sum <= 0.f) return {first, second};
    const float k = length / sum;
    return {first * k, second * k};
}
}  // namespace

std::vector<SpriteQuad> SpriteGeometry::Sliced(const Sprite& s, const SpriteShape& shape) {
    const ScreenRect& r = shape.rect;
    const float k = shape.unitsPerPixel;
    const auto [left, right] = FitBorders(s.borderLeft * k, s.borderRight * k, r.w);
    const auto [bottom, top] = FitBorders(s.borderBottom * k, s.borderTop * k, r.h);
    const float pw = float(std::max(1, s.width)), ph = float(std::max(1, s.height));
    const float xs[4] = {r.x, r.x + left, r.x + r.w - right, r.x + r.w};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.h - top, r.y + r.h};
    // The texture cuts use the full borders even when FitBorders shrank them on screen, so a
    // shrunk corner shows its whole picture, squeezed.
    const float us[4] = {0.f, s.borderLeft / pw, 1.f - s.borderRight / pw, 1.f};
    const float vs[4] = {0.f, s.borderBottom / ph, 1.f - s.borderTop / ph, 1.f};
    std::vector<SpriteQuad> out;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Empty cells are dropped: without borders, the centre is the one quad left.
            if (xs[col + 1] - xs[col] <= 0.f || ys[row + 1] - ys[row] <= 0.f) continue;
            out.push_back({xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row], us[col + 1], vs[row + 1]});
        }
    return out;
}

std::vector<SpriteQuad> SpriteGeometry::Tiled(const Sprite& s, const SpriteShape& shape) {
    const ScreenRect& r = shape.rect;
    const float tw = float(s.width) * shape.unitsPerPixel, th = float(s.height) * shape.unitsPerPixel;
    if (tw <= 0.f || th <= 0.f) return {};
    // A partial tile counts as a whole one and is cut below: a width of 2.5 tiles gives 3 columns,
    // the last with u ending at 0.5.
    const int cols = int(std::ceil(r.w / tw)), rows = int(std::ceil(r.h / th));
    if (cols * rows > kMaxTiles) return {{r.x, r.y, r.x + r.w, r.y + r.h, 0.f, 0.f, 1.f, 1.f}};
    std::vector<SpriteQuad> out;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const float x0 = r.x + float(col) * tw, y0 = r.y + float(row) * th;
            const float x1 = std::min(x0 + tw, r.x + r.w), y1 = std::min(y0 + th, r.y + r.h);
            out.push_back({x0, y0, x1, y1, 0.f, 0.f, (x1 - x0) / tw, (y1 - y0) / th});
        }
    return out;
}

void SpriteGeometry::Flip(std::vector<SpriteQuad>& quads, const SpriteShape& shape) {
    // Twice the centre, so cx2 - x mirrors x: with x = 10 and w = 20, cx2 is 40 and a quad from 10
    // to 15 lands on 25 to 30. Swapping its u values turns the picture with it.
    const float cx2 = 2.f * shape.rect.x + shape.rect.w, cy2 = 2.f * shape.rect.y + shape.rect.h;
    for (auto& q : quads) {
        if (shape.flipX) {
            q = {cx2 - q.x1, q.y0, cx2 - q.x0, q.y1, q.u1, q.v0, q.u0, q.v1};
        }
        if (shape.flipY) {
            q = {q.x0, cy2 - q.y1, q.x1, cy2 - q.y0, q.u0, q.v1, q.u1, q.v0};
        }
    }
}

std::vector<SpriteQuad> SpriteGeometry::Build(const Sprite& sprite, const SpriteShape& shape) {
    const ScreenRect& r = shape.rect;
    std::vector<SpriteQuad> quads;
    switch (shape.mode) {
        case ImageMode::Sliced: quads = Sliced(sprite, shape); break;
        case ImageMode::Tiled: quads = Tiled(sprite, shape); break;
        case ImageMode::Filled: {
            const float f = std::clamp(shape.fillAmount, 0.f, 1.f);
            // The texture is cut by the same share as the width, so filling uncovers the picture
            // instead of squeezing it.
            if (f > 0.f) quads.push_back({r.x, r.y, r.x + r.w * f, r.y + r.h, 0.f, 0.f, f, 1.f});
            break;
        }
        case ImageMode::Simple: quads.push_back({r.x, r.y, r.x + r.w, r.y + r.h, 0.f, 0.f, 1.f, 1.f}); break;
    }
    // Flipping comes last, so a Filled sprite with flipX fills from the right.
    if (shape.flipX || shape.flipY) Flip(quads, shape);
    return quads;
}

}  // namespace engine
