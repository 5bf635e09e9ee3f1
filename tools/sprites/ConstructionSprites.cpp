#include "tools/sprites/ConstructionSprites.h"

#include "tools/sprites/Palette.h"

namespace sprites {

using art::Canvas;
using art::Color;
using art::Shape;

namespace {

constexpr int kGridCell = 64;  // pixels, and so pixels per world unit
constexpr int kReachRing = 256;  // pixels across

Canvas Anchor(Color ring) {
    Canvas c(64, 64);
    Shape disc = Shape::Circle(c.Centre(), 26);
    c.Shadow(disc, {0, 2}, 6, 0.35f);
    c.Fill(disc, ring);
    c.Fill(Shape::Circle(c.Centre(), 27).Outline(1), Palette::Ink.WithAlpha(0.5f));
    c.Fill(Shape::Circle(c.Centre(), 15), Palette::Ink);
    c.Fill(Shape::Circle(c.Centre() - art::Vec2(4, 4), 4), Color::White(0.35f));
    return c;
}

// A point along a bar's span that no bar end joins: a broken ring with nothing inside, so
// it cannot pass for a joint.
Canvas LooseAnchor() {
    Canvas c(64, 64);
    constexpr float kQuarter = 1.5707964f, kGap = 0.35f;
    for (int i = 0; i < 4; ++i) {
        const float from = float(i) * kQuarter + kGap;
        Shape arc = Shape::Arc(c.Centre(), 22, 5, from, from + kQuarter - 2 * kGap);
        c.Shadow(arc, {0, 2}, 4, 0.35f);
        c.Fill(arc, Palette::Warning);
    }
    return c;
}

// Where a joint gave way: a jagged red burst around a hot yellow core, rimmed in white so
// it stands out against sky, water and earth alike.
Canvas Burst() {
    Canvas c(128, 128);
    const Shape outer = Shape::Star(c.Centre(), 58, 30, 11, 0.2f);
    c.Shadow(outer, {0, 3}, 6, 0.4f);
    c.Fill(outer, Color::White());
    c.Fill(Shape::Star(c.Centre(), 50, 24, 11, 0.2f), Color::Hex(0xE53B2F));
    c.Fill(Shape::Star(c.Centre(), 30, 16, 8, 0.55f), Color::Hex(0xFFC23A));
    c.Fill(Shape::Circle(c.Centre(), 9), Color::Hex(0xFFF6D8));
    return c;
}

// Two units across: scaled by a kind's longest bar, it marks how far a drag can reach.
// A faint disc under a ring of dashes, so the grid shows through.
Canvas ReachRing() {
    Canvas c(kReachRing, kReachRing);
    const float r = kReachRing / 2.f - 4;
    c.Fill(Shape::Circle(c.Centre(), r), Color::White(0.12f));
    constexpr int kDashes = 40;
    constexpr float kStep = 2 * 3.14159265f / kDashes;
    for (int i = 0; i < kDashes; ++i) c.Fill(Shape::Arc(c.Centre(), r, 1.8f, i * kStep, (i + 0.55f) * kStep), Color::White());
    return c;
}

}  // namespace

void ConstructionSprites::Write(const art::SpriteWriter& out) {
    out.Save("point", Anchor(Color::White()));
    out.Save("point_start", Anchor(Palette::Accent));
    out.Save("point_loose", LooseAnchor());
    out.Save("break_burst", Burst());
    // One grid unit per tile, its dot in the middle: a tiled area whose corners sit on half
    // units puts the dots on the whole-number positions where anchors snap.
    Canvas cell(kGridCell, kGridCell);
    cell.Fill(Shape::Circle(cell.Centre(), 4.5f), Color::White(), 1.5f);
    out.SaveScaled("grid_cell", cell, kGridCell);
    out.SaveScaled("reach_ring", ReachRing(), kReachRing / 2);
}

}  // namespace sprites
