/*
 * Checks measuring and size fitting on real font faces, and line breaking apart from them. Sizes
 * returned by FitSize are measured again with Measure to see that they fit and that a larger one
 * would not. TextLayout::Lines takes the measuring function as an argument, so its test can count
 * bytes instead of glyph widths.
 */
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/FontLoader.h"
#include "engine/render/TextLayout.h"

using engine::Font;
using engine::FontLoader;
using engine::TextLayout;

namespace {

TEST(FontTest, CyrillicAndTurkishTextMeasurePositiveAndGrowWithTheSize) {
    auto font = FontLoader::Default();
    ASSERT_TRUE(font);
    for (const std::string text : {"Уровень", "BÖLÜM İLERİ"}) {
        SCOPED_TRACE(text);
        // Starting from 0 makes the first comparison check that the measures are positive; the
        // later ones check growth.
        float lastW = 0, lastH = 0;
        for (float size : {10.f, 16.f, 24.f, 36.f, 64.f}) {
            const auto m = font->Measure(text, size);
            EXPECT_GT(m.x, lastW);
            EXPECT_GT(m.y, lastH);
            lastW = m.x;
            lastH = m.y;
        }
        EXPECT_GT(font->Measure(text, 24, true).x, font->Measure(text, 24).x);
    }
    // Dotted capital İ and Cyrillic letters are real glyphs, not the box of a missing one.
    EXPECT_NE(font->Measure("İ", 40).x, font->Measure("\xEE\x80\x80", 40).x);
}

TEST(FontTest, ZeroWidthSpacesTakeNoRoom) {
    auto font = FontLoader::Default();
    EXPECT_EQ(font->Measure("ПРО\xE2\x80\x8BДОЛЖИТЬ", 24).x, font->Measure("ПРОДОЛЖИТЬ", 24).x);
}

TEST(FontTest, FitSizeIsTheLargestSizeThatFits) {
    auto font = FontLoader::Default();
    const std::string text = "ПРОДОЛЖИТЬ";
    const float size = font->FitSize(text, 80, 150, 40, false);
    EXPECT_LT(size, 80);
    EXPECT_LE(font->Measure(text, size).x, 150);
    // One unit more must overflow the width, so the result may lie less than 1 below the exact
    // limit.
    EXPECT_GT(font->Measure(text, size + 1).x, 150);
    // The wanted size is also the upper limit: a roomy box does not enlarge the text.
    EXPECT_EQ(font->FitSize("OK", 30, 500, 500, false), 30);
    // Wrapping lets a long text keep a larger size in a tall box.
    const std::string words = "BÖLÜM İLERİ BÖLÜM İLERİ";
    EXPECT_GT(font->FitSize(words, 60, 200, 200, true), font->FitSize(words, 60, 200, 200, false));
    // A bold label is wider, so it is fitted by its bold measure.
    const float bold = font->FitSize(text, 80, 150, 40, false, true);
    EXPECT_LT(bold, size);
    EXPECT_LE(font->Measure(text, bold, true).x, 150);
    EXPECT_GT(font->Measure(text, bold + 1, true).x, 150);
}

TEST(FontTest, LoaderKnowsTheTwoFacesAndNothingElse) {
    EXPECT_EQ(FontLoader::Load("DejaVuSans"), FontLoader::Default());
    auto bold = FontLoader::Load("DejaVuSans-Bold");
    ASSERT_TRUE(bold);
    EXPECT_NE(bold->path, FontLoader::Default()->path);
    EXPECT_EQ(FontLoader::Load("NoSuchFace"), nullptr);
}

TEST(TextLayoutTest, BreaksAtNewlinesAlwaysAndAtSpacesWhenWrapping) {
    auto chars = [](const std::string& s) { return float(s.size()); };  // one unit per byte
    struct Case {
        std::string text;
        bool wrap;
        float width;
        std::vector<std::string> lines;
    };
    // A line that fits exactly stays whole: "one two" is 7 bytes at width 7. A word longer than
    // the width is not cut. Zero-width spaces allow a break but do not count: "abcd" fits in 4,
    // while the 3 bytes of the mark would make it 7. The literals are split after \x8B because the
    // c or e that follows would be read as another hex digit.
    const std::vector<Case> cases = {
        {"one two three", false, 5, {"one two three"}},
        {"one two three", true, 7, {"one two", "three"}},
        {"one\ntwo three", true, 100, {"one", "two three"}},
        {"unbreakable word", true, 4, {"unbreakable", "word"}},
        {"ab\xE2\x80\x8B" "cd\xE2\x80\x8B" "ef", true, 4, {"abcd", "ef"}},  // zero-width break points
        {"ab\xE2\x80\x8B" "cd", false, 1, {"abcd"}},
        {"", true, 10, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextLayout::Lines(c.text, c.wrap, c.width, chars), c.lines);
    }
}

}  // namespace
