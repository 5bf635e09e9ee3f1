/*
 * Paints a small side view of a train onto a canvas the caller owns, at any size, with all
 * measures given as multiples of that size. Draw paints the loco, then its wheels, then the
 * optional wagon, which brings its own wheels; wheels come last so that they cover the lower edge
 * of the body.
 */
#include "tools/sprites/ToyTrain.h"

#include "tools/sprites/Palette.h"

namespace sprites {

using art::Canvas;
using art::Color;
using art::Shape;
using art::Vec2;

namespace {

const Color kRed = Color::Hex(0xE5483B);
const Color kYellow = Color::Hex(0xFFC93C);
const Color kWindow = Color::Hex(0xBFE9FF);

// A box given by its left, top, right and bottom in units of `size` from `origin`.
Shape Part(Vec2 origin, float size, float l, float t, float r, float b, float round) {
    // Heights count upwards from the rail while canvas y grows downwards, hence the minus signs.
    // With size 10 and origin (100, 50), the boiler runs from x 88.5 to 100 and from y 42.8 to
    // 47.8.
    Vec2 a = origin + Vec2(l, -t) * size, z = origin + Vec2(r, -b) * size;
    return Shape::Box((a + z) / 2, Vec2(std::abs(z.x - a.x), std::abs(z.y - a.y)) / 2, round * size);
}

}  // namespace

void ToyTrain::Draw(Canvas& c, Vec2 rail, float size, bool wagon) {
    // The front of the loco is at x = 0; it extends back to -1.7 size.
    const Vec2 o = rail;
    Shape boiler = Part(o, size, -1.15f, 0.72f, 0, 0.22f, 0.08f);
    Shape cab = Part(o, size, -1.7f, 1.05f, -1.05f, 0.22f, 0.06f);
    // Joining both shapes casts one shadow; two separate ones would darken where they overlap.
    c.Shadow(boiler | cab, {0, size * 0.06f}, size * 0.12f, 0.3f);
    c.Fill(boiler, kRed);
    c.Fill(Part(o, size, -1.15f, 0.72f, 0, 0.58f, 0.06f), kRed.Lighter(0.25f));  // lit upper side
    c.Fill(cab, kRed.Darker(0.08f));
    // The roof is the highest part, at 1.13 size, and the buffer below reaches 0.1 size past the
    // front, so the canvas needs room for both.
    c.Fill(Part(o, size, -1.78f, 1.13f, -0.97f, 1.0f, 0.04f), Palette::Ink);  // roof
    c.Fill(Part(o, size, -1.55f, 0.92f, -1.2f, 0.62f, 0.05f), kWindow);
    c.Fill(Part(o, size, -0.38f, 1.0f, -0.18f, 0.7f, 0.03f), Palette::Ink);  // chimney
    c.Fill(Part(o, size, -0.44f, 1.06f, -0.12f, 0.96f, 0.03f), Palette::Ink);
    c.Fill(Part(o, size, -1.7f, 0.42f, 0, 0.34f, 0.0f), kYellow);  // stripe
    c.Fill(Part(o, size, -0.06f, 0.4f, 0.1f, 0.22f, 0.03f), Palette::Ink);  // buffer
    Wheels(c, rail, size, {-0.28f, -0.78f, -1.38f});
    // The loco's cab ends at -1.7, so the wagon starts 0.25 size behind it and ends at -3.45.
    if (wagon) Wagon(c, rail + Vec2(-1.95f * size, 0), size);
}

void ToyTrain::Wheels(Canvas& c, Vec2 rail, float size, std::initializer_list<float> at) {
    for (float x : at) {
        // The hub sits one radius above the rail, so the wheel just touches it.
        Vec2 hub = rail + Vec2(x * size, -0.19f * size);
        c.Fill(Shape::Circle(hub, 0.19f * size), Palette::Ink);
        c.Fill(Shape::Circle(hub, 0.08f * size), Color::Hex(0xD9DEE5));
    }
}

void ToyTrain::Wagon(Canvas& c, Vec2 rail, float size) {
    const Color blue = Color::Hex(0x3D8BE0);
    Shape body = Part(rail, size, -1.5f, 0.78f, 0, 0.24f, 0.06f);
    c.Shadow(body, {0, size * 0.06f}, size * 0.12f, 0.3f);
    c.Fill(body, blue);
    c.Fill(Part(rail, size, -1.5f, 0.78f, 0, 0.66f, 0.06f), blue.Lighter(0.25f));
    // The ribs start at 0.66, where the lighter band ends, and so leave that band unbroken.
    for (float x : {-1.1f, -0.75f, -0.4f}) c.Fill(Part(rail, size, x - 0.02f, 0.66f, x + 0.02f, 0.3f, 0), blue.Darker(0.2f));
    c.Fill(Part(rail, size, 0.0f, 0.4f, 0.1f, 0.3f, 0.02f), Palette::Ink);  // coupling
    Wheels(c, rail, size, {-0.35f, -1.15f});
}

}  // namespace sprites
