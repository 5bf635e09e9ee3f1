/*
 * Paints the textures of the loco, wagons, flatcars, cars, trucks, crates and tanks, and saves
 * them under a kind and a colour name. Apart from the flatcar, each picture is filled from edge to
 * edge, so no clear border can show on a mesh. A painter lays down a shaded body first, then
 * panels, glass and fittings, with later fills covering earlier ones. The coloured kinds take one
 * base colour and derive most of their shades from it, so a new colour needs just a table entry.
 */
#include "tools/sprites/TrainSprites.h"

#include <cmath>
#include <string>

#include "tools/sprites/Palette.h"

namespace sprites {

using art::Canvas;
using art::Color;
using art::Gradient;
using art::Paint;
using art::Shape;
using art::Vec2;

namespace {

const Color kGlass = Color::Hex(0xBFE6FA);
const Color kChassis = Color::Hex(0x2B3038);

// A box by its left, top, right and bottom edges.
Shape Rect(float l, float t, float r, float b, float round = 0) {
    // The shape wants a centre and half sizes, so l = 8 and r = 30 become centre 19 and half width
    // 11.
    return Shape::Box({(l + r) / 2, (t + b) / 2}, {(r - l) / 2, (b - t) / 2}, round);
}

// Lit from above: lighter at the top, a touch darker at the bottom.
Paint Body(Color c, float height) {
    // The gradient starts at the canvas's top, not at the shape's, so it suits bodies that begin
    // at y = 0.
    return Paint::Linear({0, 0}, {0, height}, Gradient{{0, c.Lighter(0.22f)}, {0.5f, c}, {1, c.Darker(0.15f)}});
}

// A window pane by its edges, with a slanted glint across it.
void Glass(Canvas& c, float l, float t, float r, float b) {
    Shape pane = Rect(l, t, r, b, 3);
    float w = r - l;
    c.Fill(pane, kGlass);
    // The streak leans right as it rises: on a pane from 8 to 30 it goes from x 14.6 at the bottom
    // to 20.1 at the top. Its ends would stick out, so it is cut to the pane.
    c.Fill(pane & Shape::Segment({l + 0.3f * w, b}, {l + 0.55f * w, t}, 0.1f * w), Color::White(0.55f));
    c.Fill(pane.Outline(0.8f), kChassis.WithAlpha(0.5f));
}

void Rivets(Canvas& c, float y, float from, float to, float step, Color body) {
    // The end is included: 4 to 124 in steps of 8 gives 16 rivets, the last one at 124. The step
    // must be positive or the loop would not finish. The rivets are lighter than the colour passed
    // in, so pass the colour of the strip they sit on.
    for (float x = from; x <= to; x += step) c.Fill(Shape::Circle({x, y}, 1.4f), body.Lighter(0.35f));
}

}  // namespace

void TrainSprites::Write(const art::SpriteWriter& out) {
    out.Save("loco_red", Loco());
    const std::pair<const char*, std::uint32_t> wagons[] = {{"blue", 0x3D8BE0}, {"green", 0x4DB85A}, {"yellow", 0xF6C23E}};
    // Wagons and flatcars share this table, so every wagon colour also gets a matching flatcar.
    for (auto [name, rgb] : wagons) {
        out.Save(std::string("wagon_") + name, Wagon(Color::Hex(rgb)));
        out.Save(std::string("flatcar_") + name, Flatcar(Color::Hex(rgb)));
    }
    const std::pair<const char*, std::uint32_t> cars[] = {{"red", 0xE24B3B}, {"blue", 0x3F7FD9}, {"white", 0xF1F3F5}, {"yellow", 0xF7C531}};
    for (auto [name, rgb] : cars) out.Save(std::string("car_") + name, Car(Color::Hex(rgb)));
    const std::pair<const char*, std::uint32_t> trucks[] = {{"orange", 0xF28A2E}, {"green", 0x4AA863}, {"blue", 0x3A6FB8}};
    for (auto [name, rgb] : trucks) out.Save(std::string("truck_") + name, Truck(Color::Hex(rgb)));
    const std::pair<const char*, std::uint32_t> crates[] = {{"wood", 0xC98A4B}, {"pine", 0xE3B777}, {"dark", 0x8C5A34}};
    for (auto [name, rgb] : crates) out.Save(std::string("crate_") + name, Crate(Color::Hex(rgb)));
    const std::pair<const char*, std::uint32_t> tanks[] = {{"grey", 0xA3ADB8}, {"white", 0xEEF1F4}, {"orange", 0xF08A3A}};
    for (auto [name, rgb] : tanks) out.Save(std::string("tank_") + name, Tank(Color::Hex(rgb)));
}

Canvas TrainSprites::Loco() {
    const Color red = Color::Hex(0xE5483B);
    Canvas c(128, 64);
    c.Fill(Rect(0, 0, 128, 64), Body(red, 64));
    c.Fill(Rect(0, 50, 128, 64), kChassis);
    c.Fill(Rect(0, 36, 128, 42), Palette::Gold);
    c.Fill(Rect(0, 0, 128, 3), red.Lighter(0.4f));
    Glass(c, 8, 9, 30, 28);
    Glass(c, 36, 9, 58, 28);
    // The seams come after the gold stripe and cut across it, ending at 50 where the chassis
    // begins.
    for (float x : {66.f, 96.f}) c.Fill(Rect(x, 4, x + 1.5f, 50), red.Darker(0.25f));
    // Height 46 is the middle of the red band left between the stripe, ending at 42, and the
    // chassis at 50.
    Rivets(c, 46, 6, 122, 10, red);
    c.Fill(Shape::Circle({116, 20}, 7), Color::Hex(0xFFF3B0));  // lamp
    c.Fill(Shape::Circle({116, 20}, 7).Outline(1), kChassis);
    return c;
}

Canvas TrainSprites::Wagon(Color body) {
    Canvas c(128, 64);
    c.Fill(Rect(0, 0, 128, 64), Body(body, 64));
    // Seven ribs, at 16 to 112; stopping short of 128 avoids a half rib on the right edge. They
    // end at 48, where the dark strip starts.
    for (float x = 16; x < 128; x += 16) c.Fill(Rect(x - 1, 6, x + 1, 48), body.Darker(0.18f));
    c.Fill(Rect(0, 0, 128, 6), body.Lighter(0.3f));
    c.Fill(Rect(0, 48, 128, 52), body.Darker(0.3f));
    c.Fill(Rect(0, 52, 128, 64), kChassis);
    Rivets(c, 50, 4, 124, 8, body.Darker(0.3f));
    return c;
}

// 2.75 by 1.28 units at 64 pixels a unit, the car's middle in the middle: the load stands in
// the clear upper half, the deck and wheels fill the lower one down to the rail.
Canvas TrainSprites::Flatcar(Color rim) {
    const Color deck = Color::Hex(0x455A64);
    const Color wheel = Color::Hex(0x263238);
    // 2.75 times 64 is 176, and 1.28 times 64 is 81.92, rounded up to 82. Nothing is painted above
    // y = 49.
    Canvas c(176, 82);
    c.Fill(Rect(2, 52, 174, 70, 2), Paint::Linear({0, 52}, {0, 70}, Gradient{{0, deck.Lighter(0.18f)}, {1, deck.Darker(0.2f)}}));
    c.Fill(Rect(0, 49, 176, 54, 1.5f), rim);
    c.Fill(Rect(0, 49, 176, 50.5f), rim.Lighter(0.35f));
    // Both wheels stand 37 from their end of the car, and 66 + 16 = 82 puts their rims exactly on
    // the bottom edge. Keep these in step with the canvas size.
    for (float x : {37.f, 139.f}) {
        c.Fill(Shape::Circle({x, 66}, 16), wheel);
        c.Fill(Shape::Circle({x, 66}, 16).Outline(1.2f), wheel.Lighter(0.25f));
        c.Fill(Shape::Circle({x, 66}, 6), Color::Hex(0x90A4AE));
    }
    return c;
}

Canvas TrainSprites::Car(Color body) {
    Canvas c(128, 64);
    c.Fill(Rect(0, 0, 128, 64), Body(body, 64));
    // This flat band replaces the upper part of the gradient, so the panes stand on an even
    // colour.
    c.Fill(Rect(0, 0, 128, 28), body.Lighter(0.1f));
    Glass(c, 10, 5, 58, 26);
    Glass(c, 64, 5, 112, 26);
    c.Fill(Rect(60, 28, 61.5f, 50), body.Darker(0.3f));  // door seam
    c.Fill(Rect(40, 34, 50, 37, 1.5f), body.Darker(0.35f));
    c.Fill(Rect(74, 34, 84, 37, 1.5f), body.Darker(0.35f));
    // The headlight on the right and the tail light on the left make the car face +x, like the
    // loco with its lamp.
    c.Fill(Rect(118, 32, 128, 40, 2), Color::Hex(0xFFF3B0));  // headlight
    c.Fill(Rect(0, 32, 8, 40, 2), Color::Hex(0xE0302A));      // tail light
    c.Fill(Rect(0, 52, 128, 64), kChassis);
    return c;
}

Canvas TrainSprites::Truck(Color body) {
    Canvas c(128, 64);
    const Color box = Color::Hex(0xE9EDF1);
    // Box and cab use the same 64 high gradient, so their shading lines up across the joint at x =
    // 80.
    c.Fill(Rect(0, 0, 80, 64), Body(box, 64));
    for (float x = 10; x < 80; x += 12) c.Fill(Rect(x - 1, 4, x + 1, 48), box.Darker(0.15f));
    c.Fill(Rect(0, 0, 80, 4), body);
    c.Fill(Rect(80, 0, 128, 64), Body(body, 64));
    Glass(c, 92, 6, 122, 26);
    // A dark seam 2 wide separates the cab from the box; it is painted after the cab, which would
    // otherwise cover it.
    c.Fill(Rect(80, 0, 82, 52), body.Darker(0.35f));
    c.Fill(Rect(118, 34, 128, 42, 2), Color::Hex(0xFFF3B0));
    c.Fill(Rect(0, 52, 128, 64), kChassis);
    return c;
}

Canvas TrainSprites::Crate(Color wood) {
    Canvas c(64, 64);
    c.Fill(Rect(0, 0, 64, 64), Body(wood, 64));
    for (float y = 16; y < 64; y += 16) c.Fill(Rect(0, y - 0.8f, 64, y + 0.8f), wood.Darker(0.35f));
    // Cutting the inner square out leaves a border 7 wide, and the nails at 3.5 sit in the middle
    // of its corners.
    Shape frame = Rect(0, 0, 64, 64) - Rect(7, 7, 57, 57);
    // The brace is thick, so its ends spread past the inner corners. It is clipped to the picture
    // here, and the frame is painted over it later to hide those ends.
    Shape brace = Shape::Segment({7, 57}, {57, 7}, 4.5f) & Rect(0, 0, 64, 64);
    c.Fill(brace, wood.Lighter(0.12f));
    c.Fill(brace.Outline(0.7f), wood.Darker(0.4f));
    c.Fill(frame, wood.Darker(0.12f));
    c.Fill(Rect(7, 7, 57, 57).Outline(0.7f), wood.Darker(0.45f));
    for (Vec2 nail : {Vec2(3.5f, 3.5f), Vec2(60.5f, 3.5f), Vec2(3.5f, 60.5f), Vec2(60.5f, 60.5f)})
        c.Fill(Shape::Circle(nail, 1.4f), Palette::Ink.WithAlpha(0.7f));
    return c;
}

Canvas TrainSprites::Tank(Color body) {
    Canvas c(128, 64);
    // A cylinder on its side: a bright highlight a third of the way down, darker towards the rims.
    c.Fill(Rect(0, 0, 128, 64), Paint::Linear({0, 0}, {0, 64}, Gradient{{0, body.Darker(0.25f)}, {0.3f, body.Lighter(0.35f)}, {0.55f, body}, {1, body.Darker(0.35f)}}));
    for (float x : {14.f, 114.f}) c.Fill(Rect(x - 2, 0, x + 2, 64), body.Darker(0.25f));
    c.Fill(Rect(54, 0, 74, 6, 2), body.Darker(0.3f));  // hatch
    // Darkening a near white body would give only a dull grey band, so bodies with a luma above
    // 0.8 get the orange accent instead. Of the three tank colours this picks white; grey and
    // orange get a darker band of their own colour.
    c.Fill(Rect(20, 40, 108, 44), body.Luma() > 0.8f ? Palette::Accent : body.Darker(0.3f));
    return c;
}

}  // namespace sprites
