/*
 * Paints the interface's backgrounds and saves each under its own name. Most are sliced: the
 * border passed along keeps the corners fixed while the middle stretches, so it has to enclose the
 * rounded part of the shape. Card and SoftWhite supply the shared card and shading, while each
 * method draws on its own canvases, so the order of the calls in Write does not matter.
 */
#include "tools/sprites/InterfaceSprites.h"

#include "tools/art/FacetField.h"
#include "tools/sprites/Palette.h"

namespace sprites {

using art::Canvas;
using art::Color;
using art::Gradient;
using art::Paint;
using art::Shape;
using art::Vec2;

namespace {

// A rounded card with a soft shadow under it, inset so the shadow fits inside the picture.
Canvas Card(int width, int height, float radius, float inset, const Paint& paint, float shadowOpacity) {
    // Shadow offset and softness both grow with the inset: 8 gives a drop of 3.6 and a softness of
    // 9.6.
    Canvas c(width, height);
    Vec2 half{width / 2.f - inset, height / 2.f - inset};
    Shape body = Shape::Box(c.Centre(), half, radius);
    c.Shadow(body, {0, inset * 0.45f}, inset * 1.2f, shadowOpacity);
    c.Fill(body, paint);
    return c;
}

Paint SoftWhite(float height) {
    return Paint::Linear({0, 0}, {0, height}, Gradient(Color::White(), Color::Hex(0xE9EDF2)));
}

}  // namespace

void InterfaceSprites::Write(const art::SpriteWriter& out) {
    RoundButton(out);
    Panels(out);
    Pill(out);
    Plain(out);
    BudgetBar(out);
    TutorialArrow(out);
    LoadingBack(out);
    Fog(out);
}

void InterfaceSprites::RoundButton(const art::SpriteWriter& out) {
    // The lower lip reads as thickness; the pressed state shrinks the whole button.
    Canvas c(128, 128);
    Shape body = Shape::Box({64, 62}, {54, 52}, 34);
    c.Shadow(body, {0, 5}, 12, 0.28f);
    // The same body 4 pixels lower, painted first, so only its bottom edge shows under the white
    // face.
    c.Fill(body.Moved({0, 4}), Color::Hex(0xC9D1DC));
    c.Fill(body, SoftWhite(128));
    // The curve ends 10 + 34 = 44 pixels from the side, inside the 48-pixel border.
    out.SaveSliced("button_round", c, {48, 48, 48, 48});
}

void InterfaceSprites::Panels(const art::SpriteWriter& out) {
    out.SaveSliced("panel", Card(128, 128, 30, 8, Color::White(), 0.22f), {44, 44, 44, 44});
    Canvas dark = Card(128, 128, 30, 8, Color::Hex(0x1B2533, 0.86f), 0.18f);
    // The outline repeats the card's own box: half size 64 - 8 = 56 and radius 30. It must change
    // together with the card's inset and radius.
    dark.Fill(Shape::Box({64, 64}, {56, 56}, 30).Outline(1), Color::White(0.10f));
    out.SaveSliced("panel_dark", dark, {44, 44, 44, 44});
    Canvas note = Card(128, 96, 26, 6, Color::Hex(0x1B2533, 0.90f), 0.20f);
    note.Fill(Shape::Box({64, 48}, {58, 42}, 26).Outline(1), Color::White(0.12f));
    out.SaveSliced("notification_back", note, {36, 36, 36, 36});
}

void InterfaceSprites::Pill(const art::SpriteWriter& out) {
    Canvas c(128, 64);
    c.Fill(Shape::Box(c.Centre(), {64, 32}, 32), Color::White());
    // The upper and lower borders take up the full height of 64, so the pill has spare pixels to
    // stretch in its width alone.
    out.SaveSliced("pill", c, {32, 32, 32, 32});
}

void InterfaceSprites::Plain(const art::SpriteWriter& out) {
    Canvas circle(128, 128);
    circle.Fill(Shape::Circle(circle.Centre(), 64), Color::White());
    out.Save("circle", circle);
    Canvas fill(8, 8);
    // The box reaches 4 pixels past the picture on each side, so no softened edge pixels appear
    // when it is stretched.
    fill.Fill(Shape::Box(fill.Centre(), {8, 8}), Color::White());
    out.SaveSliced("fill_white", fill, {0, 0, 0, 0});
}

void InterfaceSprites::BudgetBar(const art::SpriteWriter& out) {
    Canvas back(128, 40);
    Shape track = Shape::Box(back.Centre(), {64, 20}, 20);
    back.Fill(track, Color::Hex(0x101820, 0.45f));
    // The cut-out box sits 2 pixels low and slightly smaller, leaving a dark line of 4 pixels at
    // the top, 1 at the sides and none at the bottom, like a sunken groove.
    back.Fill(track - Shape::Box(back.Centre() + Vec2(0, 2), {63, 18}, 18), Color::Black(0.25f));
    out.SaveSliced("budget_bar_back", back, {20, 20, 20, 20});

    Canvas fill(128, 40);
    // The bar keeps 4 pixels clear all round, so the track shows around it when both are laid out
    // at the same size.
    Shape bar = Shape::Box(fill.Centre(), {60, 16}, 16);
    fill.Fill(bar, Color::White());
    // A slightly darker lower lip keeps the tinted fill from looking flat.
    fill.Fill(bar - bar.Moved({0, -6}), Color::Hex(0xD5DDE6));
    out.SaveSliced("budget_bar_fill", fill, {20, 20, 20, 20});
}

void InterfaceSprites::TutorialArrow(const art::SpriteWriter& out) {
    // Points down; white with a dark rim so it stays visible when tinted over any scenery.
    Canvas c(128, 128);
    Shape arrow = Shape::Polygon({{46, 14}, {82, 14}, {82, 62}, {106, 62}, {64, 110}, {22, 62}, {46, 62}}).Grown(3);
    c.Shadow(arrow, {0, 4}, 8, 0.35f);
    // The rim is the arrow grown by 4 and painted underneath, so it shows outside the white.
    c.Fill(arrow.Grown(4), Palette::Ink.WithAlpha(0.85f));
    c.Fill(arrow, Color::White());
    out.Save("tutorial_arrow", c);
}

void InterfaceSprites::LoadingBack(const art::SpriteWriter& out) {
    // A deep dusk behind the loading text, in the same low-poly facets as the banks.
    Canvas c(512, 288);
    art::FacetField facets(41, c.Size(), 10, 6, 0.9f);
    Gradient sky{{0, Color::Hex(0x243B63)}, {0.7f, Color::Hex(0x3C6AA0)}, {1, Color::Hex(0x5E92C4)}};
    c.Cover([&](Vec2 p) {
        auto f = facets.At(p);
        // 288 is the canvas height and must follow it, so that the gradient ends at the bottom;
        // its middle stop falls at about y = 202.
        return sky.At(p.y / 288).Scaled(0.82f + 0.3f * f.light);
    }, 2);
    out.Save("loading_back", c);
}

void InterfaceSprites::Fog(const art::SpriteWriter& out) {
    Canvas c(256, 256);
    c.Fill(Shape::Circle(c.Centre(), 128),
           Paint::Radial(c.Centre(), 128, Gradient{{0, Color::White(1)}, {0.45f, Color::White(0.75f)}, {1, Color::White(0)}}));
    out.Save("fog", c);
}

}  // namespace sprites
