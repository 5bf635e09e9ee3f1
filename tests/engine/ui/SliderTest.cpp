/*
 * Checks that a slider keeps its value within its range, shows it through the width of a fill
 * element, and follows the pointer. The fixture builds a track with a fill area and a fill inside
 * it, then hands the fill to the slider. Values arrive by direct calls, through the type registry
 * or from simulated presses, and are compared with the fill's right anchor.
 */
#include "UiFixture.h"

#include "engine/ui/Slider.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Slider;

namespace {

class SliderFixture : public uitest::UiTest {
protected:
    // A 400-pixel track from x 440 to 840, its fill stretched from the left edge.
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = MakeCanvas("Canvas");
        GameObject* go = Element(canvas, "Budget", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40}});
        GameObject* area = Element(go, "FillArea", {{0, 0}, {1, 1}, {0, 0}, {0, 0}});
        GameObject* fill = Panel(area, "Fill", {{0, 0}, {1, 1}, {0, 0}, {0, 0}});
        // This image covers the whole track, so a press has a graphic to hit even where the fill
        // does not reach.
        go->AddComponent<engine::Image>();
        slider = go->AddComponent<Slider>();
        slider->fillRect = fill->GetComponent<RectTransform>();
    }
    // The fill's left anchor is 0, so its right anchor is the filled share: 0.25 means 100 of the
    // 400 pixels.
    float FillRight() const { return slider->fillRect->anchorMax.x; }
    Slider* slider = nullptr;
};

struct ClampCase {
    float min, max;
    bool whole;
    float set, expected, fill;
};

class SliderClamping : public SliderFixture, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClamping, ValueStaysInRangeAndFillFollowsIt) {
    const ClampCase c = GetParam();
    slider->minValue = c.min;
    slider->maxValue = c.max;
    slider->wholeNumbers = c.whole;
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), c.fill);
    // No frame has run since SetValue, so the fill must move within that call.
    EXPECT_FLOAT_EQ(FillRight(), c.fill);
    // Through the registry, as a scenario or the scene loader sets it.
    slider->info()->FindField("value")->Set(slider, engine::Value(c.set));
    EXPECT_FLOAT_EQ(slider->info()->FindField("value")->Get(slider).AsNumber(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderClamping,
                         ::testing::Values(ClampCase{0, 1, false, 0.25f, 0.25f, 0.25f},
                                           ClampCase{0, 1, false, -0.2f, 0, 0},
                                           ClampCase{0, 1, false, 1.7f, 1, 1},
                                           ClampCase{0, 1, false, 1, 1, 1},
                                           ClampCase{-10, 10, false, 25, 10, 1},
                                           ClampCase{-10, 10, false, -5, -5, 0.25f},
                                           ClampCase{0, 10, true, 3.4f, 3, 0.3f},
                                           ClampCase{0, 10, true, 12.6f, 10, 1},
                                           ClampCase{5, 5, false, 7, 5, 0}));

TEST_F(SliderFixture, NarrowedRangeClampsTheValueAlreadySet) {
    slider->maxValue = 10;
    slider->SetValue(8);
    slider->maxValue = 4;
    // The value is already limited when read, before a frame runs; the fill is checked after one,
    // as writing the field is a plain assignment.
    EXPECT_FLOAT_EQ(slider->value(), 4);
    Frame();
    EXPECT_FLOAT_EQ(FillRight(), 1);
}

TEST_F(SliderFixture, PressAndDragSetTheValueUnderThePointer) {
    Press({540, 360});  // a quarter along the track
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    MoveTo({542, 360});  // even a small move follows at once
    Frame();
    // The pointer is 102 pixels along the 400-pixel track: 102 / 400 = 0.255.
    EXPECT_FLOAT_EQ(slider->value(), 0.255f);
    // The y of 300 is off the 40-pixel-high track too, yet the drag goes on and the value stops at
    // the maximum.
    MoveTo({2000, 300});  // beyond the track
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 1);
    MoveTo({0, 300});
    // Move and release share one frame, so the move must be applied before the press ends.
    Release({0, 300});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0);

    Press({740, 360}, 1);  // the right button does nothing
    slider->interactable = false;
    // If this press counted, the value would become (740 - 440) / 400 = 0.75.
    Press({740, 360});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

}  // namespace
