/*
 * Builds the pictograms out of boxes, circles, strokes and polygons, joined with | and cut with -.
 * Coordinates are pixels on a 128-pixel square with y pointing down, so a growing angle turns
 * clockwise. The order of operations matters: holes are cut before other parts are joined, or a
 * later part could be cut as well. Nothing here has a colour; the caller fills the outline.
 */
#include "tools/sprites/IconShapes.h"

#include <numbers>

namespace sprites {

using art::Shape;
using art::Vec2;

namespace {

constexpr float kDeg = std::numbers::pi_v<float> / 180;

}  // namespace

// Scales the direction to unit length, so only its heading counts, but it must not be zero.
// Growing the triangle pushes the outline a little beyond the given length and half width.
Shape IconShapes::Arrowhead(Vec2 base, Vec2 direction, float length, float halfWidth) {
    Vec2 d = direction / direction.Length();
    Vec2 n{-d.y, d.x};
    return Shape::Polygon({base + d * length, base + n * halfWidth, base - n * halfWidth}).Grown(2);
}

// The triangle's centroid is at x = 62.7, close to the middle, though its bounding box sits
// further right.
Shape IconShapes::Play() { return Shape::Polygon({{46, 34}, {46, 94}, {96, 64}}).Grown(7); }

Shape IconShapes::Pause() {
    return Shape::Box({46, 64}, {12, 36}, 6) | Shape::Box({82, 64}, {12, 36}, 6);
}

Shape IconShapes::Undo() {
    // The arc's radius of 27 about y = 67 meets the two strokes at y = 40 and y = 94; move one and
    // the others must follow.
    Shape path = Shape::Segment({50, 40}, {70, 40}, 9) | Shape::Arc({70, 67}, 27, 9, -90 * kDeg, 90 * kDeg) |
                 Shape::Segment({70, 94}, {44, 94}, 9);
    return path | Arrowhead({48, 40}, {-1, 0}, 26, 22);
}

Shape IconShapes::Restart() {
    const Vec2 c{64, 66};
    const float r = 32, end = -100 * kDeg;
    // The arc's end, here about (58.4, 34.5). `along` is the tangent there towards growing angles,
    // so the arrow points clockwise; its base is set back by 4 to overlap the stroke.
    Vec2 tip = c + Vec2(std::cos(end), std::sin(end)) * r;
    Vec2 along{-std::sin(end), std::cos(end)};
    return Shape::Arc(c, r, 9, -30 * kDeg, end) | Arrowhead(tip - along * 4, along, 24, 21);
}

Shape IconShapes::Levels() {
    Shape grid = Shape::Box({32, 32}, {12, 12}, 5);
    // Cell 0 is already in the grid, so counting starts at 1. Column is i % 3 and row i / 3: cell
    // 5 lands at (96, 64).
    for (int i = 1; i < 9; ++i) grid = grid | Shape::Box({32.f + 32 * (i % 3), 32.f + 32 * (i / 3)}, {12, 12}, 5);
    return grid;
}

Shape IconShapes::Shop() {
    Shape bag = Shape::Polygon({{32, 50}, {96, 50}, {102, 104}, {26, 104}}).Grown(5);
    Shape handle = Shape::Arc({64, 50}, 19, 6, 180 * kDeg, 360 * kDeg);
    // Cutting the bag out of the handle first keeps the handle from filling the two eyelets when
    // the parts are joined.
    return (bag - Shape::Circle({48, 62}, 5) - Shape::Circle({80, 62}, 5)) | (handle - bag);
}

Shape IconShapes::Heart() {
    // The square's upper sides have their midpoints 25 / sqrt(2), about 17.7, left, right and
    // above its centre: (46.3, 52.3) and (81.7, 52.3). Circles there with the half side as radius
    // continue the sides smoothly.
    Shape square = Shape::Box({64, 70}, {25, 25}, 3).Rotated({64, 70}, 45 * kDeg);
    return square | Shape::Circle({46.3f, 52.3f}, 25) | Shape::Circle({81.7f, 52.3f}, 25);
}

Shape IconShapes::Speaker() {
    return Shape::Box({30, 64}, {12, 16}, 4) | Shape::Polygon({{36, 48}, {62, 26}, {62, 102}, {36, 80}}).Grown(3);
}

Shape IconShapes::SoundOn() {
    return Speaker() | Shape::Arc({66, 64}, 18, 5.5f, -50 * kDeg, 50 * kDeg) |
           Shape::Arc({66, 64}, 36, 5.5f, -52 * kDeg, 52 * kDeg);
}

Shape IconShapes::SoundOff() {
    return Speaker() | Shape::Segment({80, 50}, {108, 78}, 6) | Shape::Segment({108, 50}, {80, 78}, 6);
}

Shape IconShapes::Music() {
    Shape heads = Shape::Box({42, 92}, {15, 11}, 11).Rotated({42, 92}, -20 * kDeg) |
                  Shape::Box({90, 82}, {15, 11}, 11).Rotated({90, 82}, -20 * kDeg);
    Shape stems = Shape::Segment({53, 88}, {53, 34}, 5) | Shape::Segment({101, 78}, {101, 24}, 5);
    // The beam slopes, yet covers both stem tops: at x = 53 it spans about 29 to 47 with the stem
    // starting at 34.
    Shape beam = Shape::Polygon({{50, 30}, {104, 18}, {104, 36}, {50, 48}}).Grown(1);
    return heads | stems | beam;
}

Shape IconShapes::Close() {
    return Shape::Segment({36, 36}, {92, 92}, 10) | Shape::Segment({92, 36}, {36, 92}, 10);
}

Shape IconShapes::Back() {
    return Shape::Segment({34, 64}, {100, 64}, 9) | Shape::Segment({32, 64}, {60, 36}, 9) |
           Shape::Segment({32, 64}, {60, 92}, 9);
}

Shape IconShapes::Lock() {
    Shape body = Shape::Box({64, 82}, {34, 28}, 9);
    // The straight legs go down to y = 60, past the body's top at 54, so shackle and body join.
    Shape shackle = Shape::Arc({64, 50}, 21, 7, 180 * kDeg, 360 * kDeg) | Shape::Segment({43, 50}, {43, 60}, 7) |
                    Shape::Segment({85, 50}, {85, 60}, 7);
    Shape keyhole = Shape::Circle({64, 78}, 7) | Shape::Box({64, 88}, {3.5f, 9}, 2);
    return (body - keyhole) | shackle;
}

Shape IconShapes::Gem() {
    Shape stone = Shape::Polygon({{24, 48}, {44, 24}, {84, 24}, {104, 48}, {64, 106}}).Grown(2);
    // Subtracted lines leave see-through gaps between the facets. The level cut extends 2 pixels
    // past the polygon on both sides, to match its growth.
    Shape cuts = Shape::Segment({22, 48}, {106, 48}, 2.5f) | Shape::Segment({50, 26}, {40, 48}, 2.5f) |
                 Shape::Segment({78, 26}, {88, 48}, 2.5f) | Shape::Segment({40, 48}, {64, 104}, 2.5f) |
                 Shape::Segment({88, 48}, {64, 104}, 2.5f) | Shape::Segment({64, 26}, {52, 48}, 2.5f) |
                 Shape::Segment({64, 26}, {76, 48}, 2.5f);
    return stone - cuts;
}

Shape IconShapes::Star() { return Shape::Star({64, 68}, 50, 22, 5).Grown(4); }

Shape IconShapes::Check() {
    return Shape::Segment({30, 66}, {54, 90}, 10) | Shape::Segment({54, 90}, {98, 40}, 10);
}

// A tilted eraser block, its rubber tip set off by a gap, over the line it wipes.
Shape IconShapes::Eraser() {
    const Vec2 c{64, 54};
    // The gap is cut before the turn, so it tilts with the block; the line below is joined
    // afterwards and stays level.
    Shape block = Shape::Box(c, {42, 21}, 8) - Shape::Segment({c.x - 12, c.y - 30}, {c.x - 12, c.y + 30}, 3.5f);
    return block.Rotated(c, -40 * kDeg) | Shape::Segment({26, 110}, {102, 110}, 6);
}

// A light bulb: the glass, its neck, two rings of the screw base and a few rays above.
Shape IconShapes::Bulb() {
    Shape glass = Shape::Circle({64, 52}, 30) | Shape::Polygon({{44, 68}, {84, 68}, {76, 86}, {52, 86}}).Grown(3);
    // Small gaps keep the rings apart: the neck ends at y = 89, and the rings span 92 to 100 and
    // 102 to 110.
    Shape base = Shape::Box({64, 96}, {14, 4}, 3) | Shape::Box({64, 106}, {11, 4}, 3);
    Shape rays = Shape::Segment({64, 6}, {64, 14}, 4) | Shape::Segment({22, 22}, {28, 28}, 4) |
                 Shape::Segment({106, 22}, {100, 28}, 4) | Shape::Segment({8, 52}, {16, 52}, 4) |
                 Shape::Segment({120, 52}, {112, 52}, 4);
    return glass | base | rays;
}

}  // namespace sprites
