/*
 * Paints five textures for each scenery and saves them under the scenery's index. Sky, bank and
 * water are computed point by point by a function given to the canvas, while the road is passed on
 * to the bar sprites. The waves fit a whole number of times across the 256 wide pictures, so their
 * left and right edges meet when a texture is repeated.
 */
#include "tools/sprites/ScenerySprites.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/art/FacetField.h"
#include "tools/art/Noise.h"
#include "tools/sprites/BarLook.h"
#include "tools/sprites/BarSprites.h"

namespace sprites {

using art::Canvas;
using art::Color;
using art::Gradient;
using art::Vec2;

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// The lower edge of the bank top: a gentle, repeating overhang over the earth below.
float OverhangEdge(float x, const art::Noise& noise) {
    // Four full waves across 256: at x = 16 the sine peaks and wave is 1, which lowers the edge
    // from 42 to 50 before noise. A fractional wave count would leave a step at the seam.
    float wave = 0.5f + 0.5f * std::sin(x / 256 * kTau * 4);
    return 42 + 8 * wave + 6 * noise.Value({x / 16, 0}, 16, 0);
}

}  // namespace

void ScenerySprites::Write(const art::SpriteWriter& out) {
    const auto& all = SceneryPalette::All();
    for (unsigned i = 0; i < all.size(); ++i) {
        const std::string n = std::to_string(i);
        out.Save("sky_" + n, Sky(all[i]));
        // The seeds are fixed, so every run paints the same pictures, and the offsets of 100, 200
        // and 300 keep the textures from sharing a pattern.
        out.Save("bank_top_" + n, BankTop(all[i], 100 + i));
        out.Save("bank_earth_" + n, BankEarth(all[i], 200 + i));
        out.Save("water_" + n, Water(all[i], 300 + i));
        out.Save("road_" + n, Road(all[i]));
    }
}

Canvas ScenerySprites::Sky(const SceneryPalette& p) {
    Canvas c(32, 256);
    // Seven tenths of the change to the horizon colour happens in the top 65 percent. Only y
    // matters here, so a narrow strip is enough.
    Gradient sky{{0, p.skyTop}, {0.65f, Color::Mix(p.skyTop, p.skyHorizon, 0.7f)}, {1, p.skyHorizon}};
    c.Cover([&](Vec2 q) { return sky.At(q.y / 256); });
    return c;
}

Canvas ScenerySprites::BankTop(const SceneryPalette& p, unsigned seed) {
    Canvas c(256, 64);
    art::FacetField facets(seed, c.Size(), 16, 4, 0.8f);
    art::Noise noise(seed);
    c.Cover([&](Vec2 q) {
        float edge = OverhangEdge(q.x, noise);
        // Below the edge the picture is fully clear, giving the bank top its uneven lower outline.
        if (q.y > edge) return Color{0, 0, 0, 0};
        auto f = facets.At(q);
        Color base = Color::Mix(p.top, p.topShade, f.tone * 0.6f + q.y / 64 * 0.4f);
        Color lit = base.Scaled(0.8f + 0.35f * f.light);
        if (q.y < 3) lit = lit.Lighter(0.3f);               // the sunlit rim of the bank
        if (q.y > edge - 3) lit = lit.Darker(0.18f);         // and its shaded underside
        return lit;
    }, 3);
    return c;
}

Canvas ScenerySprites::BankEarth(const SceneryPalette& p, unsigned seed) {
    Canvas c(256, 256);
    art::FacetField facets(seed, c.Size(), 8, 8, 1.0f);
    c.Cover([&](Vec2 q) {
        auto f = facets.At(q);
        // Soft layers in the ground, repeating with the picture.
        float strata = 0.5f + 0.5f * std::sin(q.y / 256 * kTau * 3 + std::sin(q.x / 256 * kTau) * 0.8f);
        Color base = Color::Mix(p.earth, p.earthShade, 0.35f * strata + 0.4f * f.tone);
        return base.Scaled(0.78f + 0.38f * f.light);
    }, 2);
    return c;
}

Canvas ScenerySprites::Water(const SceneryPalette& p, unsigned seed) {
    Canvas c(256, 256);
    art::Noise noise(seed);
    Gradient depth{{0, p.water}, {1, p.waterDeep}};
    c.Cover([&](Vec2 q) {
        Color w = depth.At(q.y / 256);
        // Dividing x by 32 but y by 6 stretches the noise sideways into flat ripples.
        float ripple = noise.Fractal({q.x / 32, q.y / 6}, 3, 8, 0);
        // Only noise above 0.62 shows: 0.8 mixes in about 22 percent of the line colour. Taking
        // the water's own alpha keeps the ripples as see-through as the water around them.
        w = Color::Mix(w, p.waterLine.WithAlpha(w.a), std::max(0.f, ripple - 0.62f) * 1.2f);
        // The surface lies between 3.5 and 6.5 pixels down; below it a band 3 pixels high fades
        // the bright line into the water.
        float surface = 5 + 1.5f * std::sin(q.x / 256 * kTau * 3);
        if (q.y < surface) return p.waterLine.WithAlpha(0.92f);
        if (q.y < surface + 3) return Color::Mix(p.waterLine, w, (q.y - surface) / 3).WithAlpha(0.85f);
        return w;
    }, 2);
    return c;
}

Canvas ScenerySprites::Road(const SceneryPalette& p) {
    if (p.road == SceneryPalette::Road::Planks) return BarSprites::Strip(BarLook::Planks(p.roadBody, p.roadEdge));
    return BarSprites::Strip(BarLook::Asphalt(p.roadBody, p.roadEdge));
}

}  // namespace sprites
