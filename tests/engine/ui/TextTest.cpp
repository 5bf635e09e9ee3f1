#include "UiFixture.h"

#include "engine/ui/Text.h"

using engine::RectTransform;
using engine::Text;

namespace {

class BestFit : public uitest::UiTest {
protected:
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

}  // namespace
