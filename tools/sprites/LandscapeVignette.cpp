/*
 * Paints a small landscape with a ravine, as the app icon uses it, from a scenery palette and a
 * size. The constructor fixes the ground line, water line and ravine edges, and every layer takes
 * its place from them. Draw works from back to front: sky, two ridges, water and banks, plants,
 * then a bridge or two anchor points. Sizes are mostly fractions of width or height, so the scene
 * scales, and the seed makes the noise repeatable.
 */
#include "tools/sprites/LandscapeVignette.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "tools/art/FacetField.h"
#include "tools/art/Noise.h"
#include "tools/sprites/Palette.h"
#include "tools/sprites/ToyTrain.h"

namespace sprites {

using art::Canvas;
using art::Color;
using art::Gradient;
using art::Paint;
using art::Shape;
using art::Vec2;

// Lines and edges are fractions of the picture: at 512 x 512 the ground is at y = 307.2, the water
// at 378.9 and the ravine between x = 153.6 and 358.4.
LandscapeVignette::LandscapeVignette(const SceneryPalette& palette, int width, int height, Options options)
    : p_(palette), w_(float(width)), h_(float(height)), options_(options),
      groundY_(0.6f * h_), waterY_(0.74f * h_), leftEdge_(0.3f * w_), rightEdge_(0.7f * w_) {}

Canvas LandscapeVignette::Draw() const {
    Canvas c{int(w_), int(h_)};
    Sky(c);
    Hills(c, 0.46f, 0.14f, p_.hillFar, options_.seed);
    // The neighbouring seed gives the near ridge a shape of its own instead of a copy of the far
    // one.
    Hills(c, 0.56f, 0.10f, p_.hillNear, options_.seed + 1);
    Banks(c);
    Plants(c);
    if (options_.bridge) Bridge(c);
    else Anchors(c);
    // Clipping comes last, so the rounded corners cut every layer. The centre also serves as the
    // half size, since it is half the picture in each direction.
    c.Clip(Shape::Box(c.Centre(), c.Centre(), options_.corner * h_));
    return c;
}

// Returns a paint that varies the colour's brightness from facet to facet. Rows follow the
// picture's proportions, so facets stay roughly as wide as tall: 9 cells on 512 x 128 give 2 rows,
// which is also the minimum. The width must be at least 1, as it is a divisor.
Paint LandscapeVignette::Faceted(Color color, unsigned seed, int cells) const {
    // The paint outlives this call, so it holds the field through a shared pointer; copies of the
    // paint then use one field.
    auto facets = std::make_shared<art::FacetField>(seed, Vec2(w_, h_), cells, std::max(2, cells * int(h_) / int(w_)), 0.8f);
    return Paint([facets, color](Vec2 q) { return color.Scaled(0.82f + 0.32f * facets->At(q).light); });
}

void LandscapeVignette::Sky(Canvas& c) const {
    Gradient sky{{0, p_.skyTop}, {0.7f, Color::Mix(p_.skyTop, p_.skyHorizon, 0.75f)}, {1, p_.skyHorizon}};
    // The gradient ends at 0.62 of the height, just under the ground line at 0.6, so the horizon
    // colour is reached where the land begins.
    c.Cover([&](Vec2 q) { return sky.At(q.y / (h_ * 0.62f)); });
    Vec2 sun{0.8f * w_, 0.2f * h_};
    c.Fill(Shape::Circle(sun, 0.2f * h_), p_.sun.WithAlpha(0.35f), 0.25f * h_);
    c.Fill(Shape::Circle(sun, 0.075f * h_), p_.sun);
    for (Vec2 at : {Vec2(0.22f * w_, 0.2f * h_), Vec2(0.55f * w_, 0.13f * h_)}) {
        float s = 0.05f * h_;
        // The puffs become one shape before filling; filled one by one, the 0.9 opacity would show
        // darker or lighter overlaps.
        Shape cloud = Shape::Circle(at, s) | Shape::Circle(at + Vec2(1.2f * s, 0.3f * s), 0.8f * s) |
                      Shape::Circle(at - Vec2(1.2f * s, -0.35f * s), 0.7f * s) | Shape::Box(at + Vec2(0, 0.5f * s), {1.9f * s, 0.5f * s}, 0.5f * s);
        c.Fill(cloud, Color::White(0.9f));
    }
}

void LandscapeVignette::Hills(Canvas& c, float baseline, float rise, Color color, unsigned seed) const {
    art::Noise noise(seed);
    std::vector<Vec2> ridge{{-2, h_ + 2}};
    // Nine points at equal steps across the width, each lifted above the baseline by its own hash.
    // The closing corners lie 2 pixels outside the picture, which keeps the lower edge out of
    // sight.
    for (int i = 0; i <= 8; ++i) ridge.push_back({w_ * i / 8.f, h_ * (baseline - rise * noise.Hash(i))});
    ridge.push_back({w_ + 2, h_ + 2});
    c.Fill(Shape::Polygon(ridge), Faceted(color, seed, 9));
}

// Fills the ravine first, water and then the shaded far wall, over the full width; the two banks
// then cover its sides. Reversing this would bury the banks.
void LandscapeVignette::Banks(Canvas& c) const {
    Gradient depth{{0, p_.water.WithAlpha(1)}, {1, p_.waterDeep.WithAlpha(1)}};
    c.Fill(Shape::Box({w_ / 2, (waterY_ + h_) / 2 + 1}, {w_, (h_ - waterY_) / 2 + 1}),
           Paint::Linear({0, waterY_}, {0, h_}, depth));
    c.Fill(Shape::Box({w_ / 2, waterY_}, {w_, 0.008f * h_ + 0.5f}), p_.waterLine);
    // The far wall of the ravine, in shade, so the gap reads as deep.
    c.Fill(Shape::Box({w_ / 2, (groundY_ + waterY_) / 2}, {w_ / 2, (waterY_ - groundY_) / 2}),
           Faceted(p_.earthShade.Darker(0.2f), options_.seed + 5, 12));
    c.Fill(Shape::Box({w_ / 2, groundY_ + 0.01f * h_}, {w_ / 2, 0.01f * h_}), p_.topShade.Darker(0.15f));
    const float topBand = 0.06f * h_, slope = 0.05f * w_;
    for (float side : {-1.f, 1.f}) {
        // Distances are measured from the bank's own side, so one set of points serves both: 10
        // gives x = 10 on the left and w_ - 10 on the right.
        auto x = [&](float fromEdge) { return side < 0 ? fromEdge : w_ - fromEdge; };
        float edge = side < 0 ? leftEdge_ : w_ - rightEdge_;
        // The foot of the bank is set back by the slope, so the ravine widens downwards: from 0.4
        // of the width at the ground to 0.5 at the bottom.
        Shape earth = Shape::Polygon({{x(-2), groundY_}, {x(edge), groundY_}, {x(edge - slope), h_ + 2}, {x(-2), h_ + 2}});
        // The shadow is shifted away from the bank's own side, into the ravine.
        c.Shadow(earth, {-side * 0.02f * h_, 0}, 0.04f * h_, 0.25f);
        c.Fill(earth, Faceted(p_.earth, options_.seed + 7, 10));
        // Intersecting with the earth makes the top layer end along the bank's sloping side.
        Shape top = earth & Shape::Box({w_ / 2, groundY_ + topBand / 2}, {w_, topBand / 2});
        c.Fill(top, Faceted(p_.top, options_.seed + 9, 14));
        c.Fill(earth & Shape::Box({w_ / 2, groundY_ + 1}, {w_, 1.2f}), p_.top.Lighter(0.35f));
    }
}

void LandscapeVignette::Plants(Canvas& c) const {
    const float s = 0.13f * h_;
    // The positions must stay on the banks, below 0.3 of the width on the left and above 0.7 on
    // the right, or a plant would stand over the ravine.
    for (float at : {0.07f, 0.19f}) Plant(c, {at * w_, groundY_ + 1}, s * (at < 0.1f ? 1.0f : 0.8f));
    for (float at : {0.82f, 0.93f}) Plant(c, {at * w_, groundY_ + 1}, s * (at < 0.9f ? 0.85f : 1.05f));
}

// Draws one plant of the palette's flora, standing on `foot`. All measures are multiples of s and
// height is subtracted, as y points down.
void LandscapeVignette::Plant(Canvas& c, Vec2 foot, float s) const {
    Color leaf = p_.plant;
    switch (p_.flora) {
    case SceneryPalette::Flora::Leafy: {
        c.Fill(Shape::Segment(foot, foot - Vec2(0, 0.5f * s), 0.07f * s), Color::Hex(0x7A5233));
        Vec2 crown = foot - Vec2(0, 0.85f * s);
        c.Fill(Shape::Star(crown, 0.48f * s, 0.42f * s, 4, 0.4f).Grown(0.02f * s), leaf);
        c.Fill(Shape::Star(crown, 0.48f * s, 0.42f * s, 4, 0.4f) & Shape::HalfPlane(crown, {1, 0.3f}), leaf.Lighter(0.2f));
        break;
    }
    case SceneryPalette::Flora::Cactus: {
        Shape body = Shape::Segment(foot, foot - Vec2(0, 0.95f * s), 0.12f * s) |
                     Shape::Segment(foot - Vec2(0.26f * s, 0.65f * s), foot - Vec2(0.26f * s, 0.4f * s), 0.08f * s) |
                     Shape::Segment(foot - Vec2(0.26f * s, 0.4f * s), foot - Vec2(0, 0.4f * s), 0.08f * s) |
                     Shape::Segment(foot + Vec2(0.24f * s, -0.8f * s), foot + Vec2(0.24f * s, -0.55f * s), 0.07f * s) |
                     Shape::Segment(foot + Vec2(0.24f * s, -0.55f * s), foot - Vec2(0, 0.55f * s), 0.07f * s);
        c.Fill(body, leaf);
        c.Fill(body & Shape::HalfPlane(foot - Vec2(0.03f * s, 0), {1, 0}), leaf.Lighter(0.2f));
        break;
    }
    case SceneryPalette::Flora::Pine: {
        c.Fill(Shape::Segment(foot, foot - Vec2(0, 0.3f * s), 0.06f * s), Color::Hex(0x6B4A32));
        for (int tier = 0; tier < 3; ++tier) {
            // Higher tiers are narrower and are painted over the lower ones. Tier 0 reaches 0.75 s
            // while tier 1 starts at 0.55 s, so no gap opens between them.
            float base = 0.25f + tier * 0.3f, wide = 0.38f - tier * 0.09f;
            Shape layer = Shape::Polygon({foot + Vec2(-wide * s, -base * s), foot + Vec2(wide * s, -base * s),
                                          foot - Vec2(0, (base + 0.5f) * s)});
            c.Fill(layer, leaf.Lighter(0.08f * tier));
            c.Fill(layer & Shape::HalfPlane(foot - Vec2(0, (base + 0.28f) * s), {0, 1}), Color::White(0.95f));
        }
        break;
    }
    }
}

// The train option has an effect only here, so it needs the bridge option too.
void LandscapeVignette::Bridge(Canvas& c) const {
    // A trestle under the deck: a chord low over the water, braced up to every deck joint.
    const float deck = 0.035f * h_, drop = 0.1f * h_, stroke = 0.011f * h_;
    const Color truss = p_.flora == SceneryPalette::Flora::Pine ? Color::Hex(0x7D90A6) : Color::Hex(0xC98A4B);
    std::vector<Vec2> top, low;
    // Five deck joints from edge to edge, and three lower ones under the inner three: low[i] hangs
    // below top[i + 1]. The lower chord is at 0.7 of the height, above the water at 0.74.
    for (int i = 0; i <= 4; ++i) top.push_back({leftEdge_ + (rightEdge_ - leftEdge_) * i / 4, groundY_ + deck / 2});
    for (int i = 1; i <= 3; ++i) low.push_back({top[i].x, groundY_ + drop});
    Shape frame = Shape::Segment(top[0], low[0], stroke) | Shape::Segment(low[0], low[2], stroke) |
                  Shape::Segment(low[2], top[4], stroke);
    for (int i = 0; i < 3; ++i) frame = frame | Shape::Segment(top[i + 1], low[i], stroke);
    // Together with the two end struts these form the slanting braces; the loop before adds the
    // uprights.
    frame = frame | Shape::Segment(low[0], top[2], stroke) | Shape::Segment(top[2], low[2], stroke);
    // The grown frame, painted first in a darker tone, leaves an outline around the truss.
    c.Fill(frame.Grown(0.8f), truss.Darker(0.35f));
    c.Fill(frame, truss);
    // The road covers the upper ends of the braces and reaches 2 pixels onto each bank, so no gap
    // shows at the edges.
    Shape road = Shape::Box({w_ / 2, groundY_ + deck / 2}, {(rightEdge_ - leftEdge_) / 2 + 2, deck / 2});
    c.Fill(road, p_.roadBody);
    c.Fill(road & Shape::Box({w_ / 2, groundY_ + 0.6f}, {w_, 1.2f}), p_.roadEdge);
    for (Vec2 node : top) c.Fill(Shape::Circle(node, deck * 0.42f), Color::White());
    for (Vec2 node : low) c.Fill(Shape::Circle(node, deck * 0.36f), Color::White());
    // Comes last, so the train stands in front of road and joints.
    if (options_.train) ToyTrain::Draw(c, {w_ * (0.52f + options_.trainSize), groundY_}, options_.trainSize * h_, true);
}

// Stands in for the bridge when that option is off, marking both ravine edges, the points where
// the deck would begin and end.
void LandscapeVignette::Anchors(Canvas& c) const {
    for (float x : {leftEdge_, rightEdge_}) {
        Vec2 at{x, groundY_ + 0.02f * h_};
        c.Fill(Shape::Circle(at, 0.045f * h_), Palette::Accent);
        c.Fill(Shape::Circle(at, 0.022f * h_), Palette::Ink);
    }
}

}  // namespace sprites
