/*
 * Paints the 128 by 128 pictures for rewards and hands each to the writer: a full and an empty
 * star, a gem and a coin. Every picture is a stack of fills on its own canvas, so order matters:
 * shadow first, then the dark base, the coloured body and last the highlights. The painters share
 * no state and can run in any order.
 */
#include "tools/sprites/RewardSprites.h"

#include <numbers>
#include <utility>
#include <vector>

#include "tools/sprites/Palette.h"

namespace sprites {

using art::Canvas;
using art::Color;
using art::Gradient;
using art::Paint;
using art::Shape;
using art::Vec2;

void RewardSprites::Write(const art::SpriteWriter& out) {
    Stars(out);
    Gem(out);
    Coin(out);
}

void RewardSprites::Stars(const art::SpriteWriter& out) {
    Shape star = Shape::Star({64, 68}, 50, 22, 5).Grown(5);
    Canvas full(128, 128);
    // The shadow falls 4 lower than the shape, which is why the star is centred at 68 and not at
    // the middle.
    full.Shadow(star, {0, 4}, 8, 0.3f);
    full.Fill(star, Palette::GoldDark);
    // Shrinking by the same 5 that was grown above brings back the 50 by 22 star, so a dark gold
    // rim 5 wide stays visible around it.
    full.Fill(star.Grown(-5), Paint::Linear({0, 20}, {0, 110}, Gradient(Palette::GoldLight, Palette::Gold)));
    // The upper-left half of each point catches the light: a flat-shaded, faceted star.
    Shape lit = Shape::Star({64, 68}, 45, 19, 5) & Shape::HalfPlane({64, 68}, {1, 0.6f});
    full.Fill(lit, Color::White(0.28f));
    out.Save("star_full", full);

    // Reusing the grown star gives both pictures the same outline, so one can replace the other
    // without a jump.
    Canvas empty(128, 128);
    empty.Fill(star, Color::Hex(0x2A3442, 0.45f));
    empty.Fill(star.Outline(2.5f), Color::White(0.55f));
    out.Save("star_empty", empty);
}

void RewardSprites::Gem(const art::SpriteWriter& out) {
    Canvas c(128, 128);
    // The outer corners run l, tl, tr, r, b; t, ml and mr are inner points where facets meet.
    const Vec2 l{22, 48}, tl{44, 22}, tr{84, 22}, r{106, 48}, b{64, 108}, ml{46, 48}, mr{82, 48}, t{64, 22};
    Shape stone = Shape::Polygon({l, tl, tr, r, b});
    c.Shadow(stone, {0, 4}, 8, 0.3f);
    // Facets from light (upper left) to deep (lower right), all in the same cyan family.
    const std::pair<std::vector<Vec2>, std::uint32_t> facets[] = {
        {{l, tl, ml}, 0xB8F6FF}, {{tl, t, ml}, 0x8AEEFC}, {{t, mr, ml}, 0x5FE3F5}, {{t, tr, mr}, 0x3FD0EC},
        {{tr, r, mr}, 0x22B5D8}, {{l, ml, b}, 0x4AD8EE}, {{ml, mr, b}, 0x27BFE0}, {{mr, r, b}, 0x1595BE},
    };
    // Each facet is grown by 0.6 so that neighbours overlap and no thin gap shows along their
    // shared edges; the outline comes afterwards to cover the ragged border.
    for (const auto& [corners, rgb] : facets) c.Fill(Shape::Polygon(corners).Grown(0.6f), Color::Hex(rgb));
    c.Fill(stone.Outline(1.5f), Color::Hex(0x0E7AA3));
    c.Fill(Shape::Star({44, 36}, 12, 3, 4), Color::White(0.95f));
    out.Save("gem", c);
}

void RewardSprites::Coin(const art::SpriteWriter& out) {
    Canvas c(128, 128);
    const Vec2 centre{64, 62};
    c.Shadow(Shape::Circle(centre, 52), {0, 5}, 8, 0.3f);
    c.Fill(Shape::Circle(centre + Vec2(0, 4), 52), Palette::GoldDark);
    // The gradient spans exactly the disc, 62 - 52 = 10 to 62 + 52 = 114. The dark disc 4 lower
    // shows only as a crescent below it, which reads as the coin's thickness.
    c.Fill(Shape::Circle(centre, 52), Paint::Linear({0, 10}, {0, 114}, Gradient(Palette::GoldLight, Palette::Gold)));
    c.Fill(Shape::Circle(centre, 40).Outline(2.5f), Palette::GoldDark.WithAlpha(0.7f));
    // A dark star 2 lower than the light one makes the light one look raised.
    c.Fill(Shape::Star(centre + Vec2(0, 2), 24, 10, 5).Grown(2), Palette::GoldDark.WithAlpha(0.85f));
    c.Fill(Shape::Star(centre, 24, 10, 5).Grown(2), Palette::GoldLight);
    const float deg = std::numbers::pi_v<float> / 180;
    c.Fill(Shape::Arc(centre, 46, 3, 200 * deg, 250 * deg), Color::White(0.7f));  // a glint on the rim
    out.Save("coin", c);
}

}  // namespace sprites
