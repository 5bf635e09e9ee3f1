/*
 * Turns the looks of BarLook into pictures. Every kind in the table is saved twice, as a plain
 * strip and as a toolbar tile, both from the same look, so the button matches the placed bar. The
 * refused look is saved as a strip alone.
 */
#include "tools/sprites/BarSprites.h"

#include <numbers>
#include <string>

#include "tools/sprites/BarLook.h"
#include "tools/sprites/Palette.h"
#include "tools/sprites/SceneryPalette.h"

namespace sprites {

using art::Canvas;
using art::Color;
using art::Shape;
using art::Vec2;

Canvas BarSprites::Strip(const art::Paint::Source& look) {
    Canvas c(int(BarLook::kLength), int(BarLook::kThickness));
    c.Cover(look, 2);
    return c;
}

Canvas BarSprites::ToolbarTile(const art::Paint::Source& look) {
    Canvas c(128, 128);
    Shape tile = Shape::Box({64, 62}, {54, 52}, 28);
    c.Shadow(tile, {0, 4}, 10, 0.25f);
    c.Fill(tile, art::Paint::Linear({0, 10}, {0, 118}, art::Gradient(Color::White(), Color::Hex(0xE4E9EF))));
    // A short bar rising to the right between two anchor points, as it lies on the grid.
    const Vec2 centre{64, 64};
    const float angle = -30 * std::numbers::pi_v<float> / 180, half = 38, scale = 0.8f;
    const float thick = BarLook::kThickness * scale / 2;
    // The bar is built level and then turned about the tile's centre; with y pointing down, -30
    // degrees lifts its right end.
    Shape bar = Shape::Box(centre, {half, thick}, 2).Rotated(centre, angle);
    c.Shadow(bar, {0, 3}, 5, 0.3f);
    // The look starts at the unrotated bar's top left corner and gets the same scale, pivot and
    // angle as the shape. Changing only one of the two would let the pattern slide off the bar.
    c.Fill(bar, art::Paint::Placed(look, centre - Vec2(half, thick), scale, centre, angle));
    for (float side : {-1.f, 1.f}) {
        Vec2 end = centre + Vec2(side * half, 0).Rotated(angle);
        c.Fill(Shape::Circle(end, 11), Color::White());
        c.Fill(Shape::Circle(end, 11).Outline(0.8f), Palette::Ink.WithAlpha(0.5f));
        c.Fill(Shape::Circle(end, 6), Palette::Ink);
    }
    return c;
}

void BarSprites::Write(const art::SpriteWriter& out) {
    const SceneryPalette& meadow = SceneryPalette::All()[0];
    const std::pair<std::string, art::Paint::Source> kinds[] = {
        {"road", BarLook::Asphalt(meadow.roadBody, meadow.roadEdge)},
        {"wood", BarLook::Wood()},
        {"steel", BarLook::Steel()},
        {"carbon", BarLook::Carbon()},
    };
    for (const auto& [kind, look] : kinds) {
        out.Save("bar_" + kind, Strip(look));
        out.Save("bar_button_" + kind, ToolbarTile(look));
    }
    out.Save("bar_refused", Strip(BarLook::Refused()));
}

}  // namespace sprites
