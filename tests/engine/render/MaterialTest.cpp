/*
 * Checks the colours that materials and gradients give. LoadColor turns a load from 0 to 1 into a
 * colour, and BaseColor uses it for the Bar shader with the _Load value of a property block.
 * Gradient::Evaluate blends between keys by time. ExpectColor allows a small tolerance on the four
 * channels, since blending leaves rounding errors.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Gradient.h"
#include "engine/render/Material.h"

using engine::Color;
using engine::Gradient;
using engine::Material;
using engine::MaterialPropertyBlock;
using engine::ShaderKind;

namespace {

void ExpectColor(Color a, Color b, float eps = 1e-4f) {
    EXPECT_NEAR(a.r, b.r, eps);
    EXPECT_NEAR(a.g, b.g, eps);
    EXPECT_NEAR(a.b, b.b, eps);
    EXPECT_NEAR(a.a, b.a, eps);
}

Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

TEST(LoadColor, GoesFromCalmGreenThroughYellowToBreakingRedAndStaysThere) {
    const Color calm = Material::LoadColor(0.f);
    const Color half = Material::LoadColor(0.5f);
    const Color breaking = Material::LoadColor(1.f);
    EXPECT_GT(calm.g, calm.r + 0.3f);                  // green
    EXPECT_GT(half.r, 0.8f);                            // yellow: red and green, little blue
    EXPECT_GT(half.g, 0.7f);
    EXPECT_LT(half.b, 0.3f);
    EXPECT_GT(breaking.r, breaking.g + 0.5f);           // red
    ExpectColor(Material::LoadColor(1.7f), breaking);   // a joint breaking this frame
    ExpectColor(Material::LoadColor(25.f), breaking);
    ExpectColor(Material::LoadColor(-1.f), calm);
    // Strain rises steadily: red grows in the first half, green falls in the second.
    EXPECT_LT(Material::LoadColor(0.2f).r, Material::LoadColor(0.4f).r);
    EXPECT_GT(Material::LoadColor(0.6f).g, Material::LoadColor(0.9f).g);
}

TEST(LoadColor, OnlyTheBarShaderReadsTheLoadFromTheBlock) {
    MaterialPropertyBlock block;
    block.SetFloat("_Load", 1.f);
    Material bar;
    bar.shader = ShaderKind::Bar;
    bar.color = {1, 1, 1, 0.5f};
    // The load sets the colour, while the alpha stays the material's own 0.5.
    ExpectColor(bar.BaseColor(block), WithAlpha(Material::LoadColor(1.f), 0.5f));
    ExpectColor(bar.BaseColor({}), WithAlpha(Material::LoadColor(0.f), 0.5f));  // no value: unloaded
    Material lit;
    lit.color = {0.2f, 0.3f, 0.4f, 1};
    // The same block goes to a material with the default shader, where _Load has no effect.
    ExpectColor(lit.BaseColor(block), lit.color);
}

TEST(GradientTest, EvaluatesBetweenKeysAndHoldsTheEndsWhateverTheKeyOrder) {
    Gradient g;
    // A key is a colour followed by its time. By time they are red at 0, green at 0.5 and blue at
    // 1, so t = 0.25 lies halfway from red to green and gives (0.5, 0.5, 0).
    g.colorKeys = {{{0, 0, 1, 1}, 1.f}, {{1, 0, 0, 1}, 0.f}, {{0, 1, 0, 1}, 0.5f}};  // out of order on purpose
    struct Case {
        float t;
        Color expected;
    };
    // Times beyond the keys take the end colours. NaN compares false with any number, so its
    // result is pinned separately: the red of the earliest key.
    const Case cases[] = {{-0.5f, {1, 0, 0, 1}}, {0.f, {1, 0, 0, 1}},      {0.25f, {0.5f, 0.5f, 0, 1}},
                          {0.5f, {0, 1, 0, 1}},  {0.75f, {0, 0.5f, 0.5f, 1}}, {1.f, {0, 0, 1, 1}},
                          {3.f, {0, 0, 1, 1}}, {std::nanf(""), {1, 0, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectColor(g.Evaluate(c.t), c.expected);
    }
    Gradient single;
    single.colorKeys = {{{0.3f, 0.3f, 0.3f, 1}, 0.4f}};
    ExpectColor(single.Evaluate(0.f), {0.3f, 0.3f, 0.3f, 1});
    ExpectColor(single.Evaluate(1.f), {0.3f, 0.3f, 0.3f, 1});
}

}  // namespace
