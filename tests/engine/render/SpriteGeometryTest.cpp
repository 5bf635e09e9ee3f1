/*
 * Checks how a sprite is cut into textured quads for a rectangle in the sliced, tiled, filled and
 * simple modes. A test describes the sprite and the shape, calls Build, and compares corner
 * positions and texture shares with values worked out by hand. Nothing is drawn or loaded.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"

using engine::ImageMode;
using engine::Sprite;
using engine::SpriteGeometry;
using engine::SpriteQuad;
using engine::SpriteShape;

namespace {

// The borders are a quarter of the picture on each side, 10 of 40 and 5 of 20, so the cuts fall at
// 0.25 and 0.75 of the texture.
Sprite Framed() {
    Sprite s;
    s.width = 40;
    s.height = 20;
    s.borderLeft = 10;
    s.borderRight = 10;
    s.borderBottom = 5;
    s.borderTop = 5;
    return s;
}

SpriteShape Shape(ImageMode mode, float x, float y, float w, float h, float unitsPerPixel = 1.f) {
    SpriteShape shape;
    shape.rect = {x, y, w, h};
    shape.mode = mode;
    shape.unitsPerPixel = unitsPerPixel;
    return shape;
}

// Compared with the rectangle's own area, the sum shows a gap or an overlap between the quads.
float Area(const std::vector<SpriteQuad>& quads) {
    float a = 0;
    for (const auto& q : quads) a += (q.x1 - q.x0) * (q.y1 - q.y0);
    return a;
}

TEST(SpriteGeometryTest, SlicedKeepsTheBordersAndStretchesTheMiddle) {
    const auto quads = SpriteGeometry::Build(Framed(), Shape(ImageMode::Sliced, 100, 50, 200, 60, 2.f));
    ASSERT_EQ(quads.size(), 9u);
    const SpriteQuad& corner = quads[0];  // bottom left
    EXPECT_FLOAT_EQ(corner.x1 - corner.x0, 20);  // 10 border pixels at 2 units each
    EXPECT_FLOAT_EQ(corner.y1 - corner.y0, 10);
    EXPECT_FLOAT_EQ(corner.u1, 0.25f);
    EXPECT_FLOAT_EQ(corner.v1, 0.25f);
    const SpriteQuad& middle = quads[4];
    // 200 less two borders of 20 leaves 160.
    EXPECT_FLOAT_EQ(middle.x1 - middle.x0, 160);
    EXPECT_FLOAT_EQ(middle.u0, 0.25f);
    EXPECT_FLOAT_EQ(middle.u1, 0.75f);
    EXPECT_FLOAT_EQ(Area(quads), 200 * 60);
}

TEST(SpriteGeometryTest, SlicedBordersShrinkTogetherInATooSmallRectangle) {
    const auto quads = SpriteGeometry::Build(Framed(), Shape(ImageMode::Sliced, 0, 0, 10, 40));
    // Left and right borders (10 + 10) share the 10 units; the middle column vanishes.
    ASSERT_EQ(quads.size(), 6u);
    // The borders are scaled by 10 / 20, so each is 5 wide. Two columns of three rows remain.
    EXPECT_FLOAT_EQ(quads[0].x1, 5);
    EXPECT_FLOAT_EQ(Area(quads), 400);
}

TEST(SpriteGeometryTest, TiledRepeatsAtTheSpriteSizeAndCutsTheLastTile) {
    Sprite s;
    s.width = 10;
    s.height = 10;
    // A tile is 10 * 0.1 = 1 unit wide, so 2.5 units take two whole tiles and half of a third.
    const auto quads = SpriteGeometry::Build(s, Shape(ImageMode::Tiled, 0, 0, 2.5f, 1.f, 0.1f));
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_FLOAT_EQ(quads[2].x0, 2.f);
    EXPECT_FLOAT_EQ(quads[2].x1, 2.5f);
    EXPECT_FLOAT_EQ(quads[2].u1, 0.5f);
    EXPECT_FLOAT_EQ(Area(quads), 2.5f);
}

TEST(SpriteGeometryTest, FilledShowsTheShareFromTheLeftAndFlipMirrors) {
    Sprite s;
    s.width = s.height = 8;
    auto shape = Shape(ImageMode::Filled, 10, 0, 100, 20);
    shape.fillAmount = 0.3f;
    auto quads = SpriteGeometry::Build(s, shape);
    ASSERT_EQ(quads.size(), 1u);
    // 10 + 0.3 * 100 = 40. The texture is cut at the same share, so the picture is not squeezed.
    EXPECT_FLOAT_EQ(quads[0].x1, 40);
    EXPECT_FLOAT_EQ(quads[0].u1, 0.3f);
    shape.fillAmount = 0.f;
    EXPECT_TRUE(SpriteGeometry::Build(s, shape).empty());

    auto flipped = Shape(ImageMode::Simple, 0, 0, 4, 2);
    flipped.flipX = true;
    quads = SpriteGeometry::Build(s, flipped);
    EXPECT_FLOAT_EQ(quads[0].x0, 0);
    // The quad stays where it is, and the texture runs backwards across it.
    EXPECT_FLOAT_EQ(quads[0].u0, 1);
    EXPECT_FLOAT_EQ(quads[0].u1, 0);
}

}  // namespace
