/*
 * Draws the language flags and saves each under its own name. Every flag starts from Bands, which
 * lays the shadow and the coloured stripes, then adds its emblem if it has one, and ends with Edge
 * before saving. All share the same rounded cloth, which also trims whatever would stick out.
 */
#include "tools/sprites/FlagSprites.h"

#include <numbers>
#include <vector>

namespace sprites {

using art::Canvas;
using art::Color;
using art::Shape;
using art::Vec2;

namespace {

constexpr int kW = 192, kH = 128;
const Color kWhite = Color::Hex(0xFFFFFF);
const Color kRed = Color::Hex(0xD52B2B);
const Color kBlue = Color::Hex(0x1F3F8F);

// The cloth stays 4 pixels inside the picture on each side, which leaves some room for the shadow.
Shape Cloth() { return Shape::Box({kW / 2.f, kH / 2.f}, {kW / 2.f - 4, kH / 2.f - 4}, 10); }

// Horizontal bands of equal height, top first, cut to the rounded cloth.
Canvas Bands(const std::vector<Color>& colors) {
    Canvas c(kW, kH);
    c.Shadow(Cloth(), {0, 2}, 5, 0.3f);
    // The cloth's 120 pixels are shared out equally: three colours give bands of 40, the first
    // centred at y = 24. An empty list leaves just the shadow.
    float band = (kH - 8.f) / colors.size();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // The extra half pixel makes neighbouring bands overlap, so no gap shows between them.
        Shape stripe = Shape::Box({kW / 2.f, 4 + band * (i + 0.5f)}, {kW / 2.f, band / 2 + 0.5f});
        c.Fill(stripe & Cloth(), colors[i]);
    }
    return c;
}

// Called last, so the thin dark line lies over bands and emblem alike.
void Edge(Canvas& c) { c.Fill(Cloth().Outline(0.8f), Color::Black(0.25f)); }

}  // namespace

void FlagSprites::Write(const art::SpriteWriter& out) {
    English(out);
    Russian(out);
    Turkish(out);
    Ukrainian(out);
}

void FlagSprites::English(const art::SpriteWriter& out) {
    Canvas c = Bands({kBlue});
    const Vec2 a{0, 0}, b{kW, kH}, d{kW, 0}, e{0, kH}, mid{kW / 2.f, kH / 2.f};
    // The diagonals run from corner to corner of the whole picture, past the cloth, so each needs
    // the cut with Cloth() when filled.
    Shape saltire = Shape::Segment(a, b, 13) | Shape::Segment(d, e, 13);
    Shape thin = Shape::Segment(a, b, 5) | Shape::Segment(d, e, 5);
    Shape cross = Shape::Box(mid, {kW, 20}) | Shape::Box(mid, {20, kH});
    Shape redCross = Shape::Box(mid, {kW, 11}) | Shape::Box(mid, {11, kH});
    c.Fill(saltire & Cloth(), kWhite);
    c.Fill(thin & Cloth(), kRed);
    // The upright cross must follow the diagonals to cover their crossing. Its half width of 20
    // against 11 for the red leaves 9 pixels of white on each side.
    c.Fill(cross & Cloth(), kWhite);
    c.Fill(redCross & Cloth(), kRed);
    Edge(c);
    out.Save("flag_english", c);
}

void FlagSprites::Russian(const art::SpriteWriter& out) {
    Canvas c = Bands({kWhite, Color::Hex(0x1E4FB0), kRed});
    Edge(c);
    out.Save("flag_russian", c);
}

void FlagSprites::Turkish(const art::SpriteWriter& out) {
    Canvas c = Bands({Color::Hex(0xE21E2A)});
    // The inner circle ends at x = 108, past the outer one's 106, so the crescent opens to the
    // right.
    Shape crescent = Shape::Circle({74, 64}, 32) - Shape::Circle({82, 64}, 26);
    c.Fill(crescent, kWhite);
    c.Fill(Shape::Star({118, 64}, 17, 7, 5, -std::numbers::pi_v<float> / 2), kWhite);
    Edge(c);
    out.Save("flag_turkish", c);
}

void FlagSprites::Ukrainian(const art::SpriteWriter& out) {
    Canvas c = Bands({Color::Hex(0x1F64C8), Color::Hex(0xFFD43A)});
    Edge(c);
    out.Save("flag_ukrainian", c);
}

}  // namespace sprites
