/*
 * Measures the pixel size a best-fit label settles on for given words, box, limits and screen. One
 * test builds a new label for each measurement, while the other keeps one label, changes its
 * inputs in turn and compares it with new labels, so a stale size shows up as a difference. Fixed
 * numbers are expected only where a limit decides the size.
 */
#include "UiFixture.h"

#include "engine/ui/Text.h"

using engine::RectTransform;
using engine::Text;

namespace {

class BestFit : public uitest::UiTest {
protected:
    // Each call makes its own canvas and label, so no earlier fit can affect the answer.
    float SizeIn(const std::string& words, engine::Vec2 box) {
        auto* go = Element(MakeCanvas("Canvas"), "Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, box});
        auto* t = go->AddComponent<Text>();
        t->text = words;
        t->bestFit = true;
        t->minSize = 12;
        t->maxSize = 48;
        return t->PixelSize(RectTransform::Resolve(*go));
    }
};

TEST_F(BestFit, TakesTheLargestSizeThatFitsWithinItsLimits) {
    EXPECT_FLOAT_EQ(SizeIn("OK", {400, 100}), 48);
    const float shrunk = SizeIn("ВЫБЕРИТЕ УРОВЕНЬ İSTANBUL", {200, 40});
    EXPECT_LT(shrunk, 48);
    EXPECT_GE(shrunk, 12);
    EXPECT_FLOAT_EQ(SizeIn(std::string(400, 'W'), {50, 20}), 12);  // cannot fit: the smallest
    Screen(2560, 1440);  // twice the pixels: twice the limits
    EXPECT_FLOAT_EQ(SizeIn("OK", {400, 100}), 96);
}

// A label keeps its fitted size between frames; every input of the fit must refit it.
TEST_F(BestFit, OneLabelRefitsAfterEveryChangeLikeAFreshOne) {
    auto* go = Element(MakeCanvas("Canvas"), "Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100}});
    auto* t = go->AddComponent<Text>();
    t->text = "OK";
    t->bestFit = true;
    t->minSize = 12;
    t->maxSize = 48;
    auto fitted = [&] { return t->PixelSize(RectTransform::Resolve(*go)); };
    EXPECT_FLOAT_EQ(fitted(), 48);
    t->text = "ВЫБЕРИТЕ УРОВЕНЬ İSTANBUL";
    EXPECT_FLOAT_EQ(fitted(), SizeIn(t->text, {400, 100}));
    go->GetComponent<RectTransform>()->sizeDelta = {200, 40};
    EXPECT_FLOAT_EQ(fitted(), SizeIn(t->text, {200, 40}));
    t->maxSize = 14;
    EXPECT_FLOAT_EQ(fitted(), 14);
    t->text = "OK";
    t->bold = true;
    EXPECT_FLOAT_EQ(fitted(), 14);
    // The canvas refers to 1280x720, so its scale becomes 2 and the limit of 14 becomes 28 pixels.
    Screen(2560, 1440);
    EXPECT_FLOAT_EQ(fitted(), 28);
}

}  // namespace
