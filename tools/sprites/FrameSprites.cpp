/*
 * Draws hollow rounded frames whose state shows in colour, width, glow and, for two of the shop's,
 * a corner badge. Frame makes the rim, Badge adds a pictogram from IconShapes on top, and the
 * result is saved with one common slicing border. Level and shop entries share these helpers.
 */
#include "tools/sprites/FrameSprites.h"

#include "tools/sprites/IconShapes.h"
#include "tools/sprites/Palette.h"

namespace sprites {

using art::Canvas;
using art::Color;
using art::Shape;
using art::Vec2;

namespace {

constexpr int kSize = 192;
// The rim's curve ends 8 + 30 = 38 pixels in, within the 56-pixel border, so only straight rim
// falls in the 80-pixel part that stretches.
constexpr art::SpriteWriter::Border kBorder{56, 56, 56, 56};

Shape Rim() { return Shape::Box({kSize / 2.f, kSize / 2.f}, {kSize / 2.f - 8, kSize / 2.f - 8}, 30); }

// A rounded rim of `width` in `color`, with an optional glow around it.
Canvas Frame(Color color, float width, float glow) {
    Canvas c(kSize, kSize);
    // The glow goes under the rim, and the wider dark outline comes next, so that the colour
    // leaves a thin dark margin visible.
    if (glow > 0) c.Fill(Rim().Outline(width), color.WithAlpha(0.55f), glow);
    c.Fill(Rim().Outline(width + 1.5f), Palette::Ink.WithAlpha(0.35f));
    c.Fill(Rim().Outline(width), color);
    return c;
}

// A round badge with a pictogram in a corner; corners are never stretched by slicing.
void Badge(Canvas& c, Vec2 centre, Color color, const Shape& icon) {
    Shape disc = Shape::Circle(centre, 21);
    c.Shadow(disc, {0, 2}, 5, 0.35f);
    c.Fill(disc.Grown(2.5f), Color::White());
    c.Fill(disc, color);
    // Pictograms are centred on (64, 64) of a 128-pixel square: scaling about that point keeps
    // them centred, and the move then brings them to the badge. At 0.26 the square is about 33
    // pixels across, inside the 42-pixel disc.
    c.Fill(icon.Scaled({64, 64}, 0.26f).Moved(centre - Vec2(64, 64)), Color::White());
}

}  // namespace

void FrameSprites::Write(const art::SpriteWriter& out) {
    LevelFrames(out);
    ShopFrames(out);
}

void FrameSprites::LevelFrames(const art::SpriteWriter& out) {
    out.SaveSliced("frame_level_locked", Frame(Palette::Grey, 4, 0), kBorder);
    out.SaveSliced("frame_level_open", Frame(Color::White(), 4, 0), kBorder);
    out.SaveSliced("frame_level_current", Frame(Palette::Gold, 6, 10), kBorder);
    out.SaveSliced("frame_level_passed", Frame(Palette::Green, 5, 0), kBorder);
}

void FrameSprites::ShopFrames(const art::SpriteWriter& out) {
    Canvas locked = Frame(Palette::Grey, 4, 0);
    Badge(locked, {kSize - 34.f, 34}, Palette::Grey.Darker(0.2f), IconShapes::Lock());
    out.SaveSliced("frame_shop_locked", locked, kBorder);
    out.SaveSliced("frame_shop_owned", Frame(Color::White(), 4, 0), kBorder);
    Canvas chosen = Frame(Palette::Green, 6, 10);
    Badge(chosen, {kSize - 34.f, 34}, Palette::Green, IconShapes::Check());
    out.SaveSliced("frame_shop_chosen", chosen, kBorder);
}

}  // namespace sprites
