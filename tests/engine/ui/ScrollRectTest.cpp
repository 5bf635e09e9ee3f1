#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

using engine::GameObject;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Vec2;

namespace {

class Scrolling : public uitest::UiTest {
protected:
    // A 200x300 view (x 540..740, y 210..510) over a 900-unit list hung from its top edge:
    // 600 units of the list are out of sight.
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = MakeCanvas("Canvas");
        GameObject* view = Panel(canvas, "View", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 300}});
        view->AddComponent<engine::Mask>();
        list = Element(view, "List", {{0, 1}, {1, 1}, {0, 0}, {0, 900}, {0.5f, 1}})->GetComponent<RectTransform>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = list;
        Frame();
    }
    float Y() const { return list->anchoredPosition.y; }
    // Press at the middle, pass the drag threshold, then move by `step` pixels a frame.
    void Drag(float step, int frames) {
        Vec2 at{640, 360};
        Press(at);
        Frame();
        at.y += 20;
        MoveTo(at);
        Frame();
        for (int i = 0; i < frames; ++i) {
            at.y += step;
            MoveTo(at);
            Frame();
        }
        Release(at);
    }
    RectTransform* list = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(Scrolling, NormalisedPositionIsOneAtTheTopAndZeroAtTheBottom) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    struct Case {
        float set, read, y;
    };
    for (Case c : {Case{0, 0, 600}, Case{0.25f, 0.25f, 450}, Case{1, 1, 0}, Case{-1, 0, 600}, Case{2, 1, 0}}) {
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.read, 1e-5f) << c.set;
        EXPECT_NEAR(Y(), c.y, 1e-3f) << c.set;
    }
    // The same in canvas units on a larger screen.
    Screen(2560, 1440);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Y(), 300, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
}

TEST_F(Scrolling, DraggingUpShowsTheLowerPartAndTheTopHoldsAgainstDraggingDown) {
    Drag(-30, 3);  // down at the top: nothing to show above
    Frame();
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    scroll->inertia = false;
    Drag(30, 3);
    EXPECT_FLOAT_EQ(Y(), 90);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.85f, 1e-5f);
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(Y(), 90);  // no glide without inertia
}

// Notches towards the player show the lower part, away from the player the upper one, and
// only with the mouse over the view.
TEST_F(Scrolling, TheWheelOverTheViewMovesTheListAsADragWould) {
    struct Case {
        Vec2 mouse;
        float notches, y;
    };
    const Case cases[] = {{{640, 360}, -2, 200}, {{640, 360}, 1, 100}, {{100, 100}, -3, 100},
                          {{640, 360}, -50, 600}, {{640, 360}, 50, 0}};
    for (const Case& c : cases) {
        MoveTo(c.mouse);
        engine::Input::PushScroll(c.notches);
        Frame();
        EXPECT_FLOAT_EQ(Y(), c.y) << c.notches;
    }
}

TEST_F(Scrolling, LetGoItGlidesOnSlowingDownUntilItRests) {
    Drag(3, 4);
    Frame();
    std::vector<float> steps;
    for (float last = Y(); steps.size() < 600; last = Y()) {
        Frame();
        steps.push_back(Y() - last);
    }
    EXPECT_GT(steps.front(), 0);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1]) << i;
    EXPECT_EQ(steps.back(), 0);
    EXPECT_EQ(scroll->velocity(), 0);
    EXPECT_LT(Y(), 600);  // came to rest before the bottom
}

TEST_F(Scrolling, GlideStopsAtTheBottom) {
    Drag(60, 8);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_FLOAT_EQ(Y(), 600);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(Scrolling, DisabledItStandsStillAndIgnoresDrags) {
    Drag(30, 3);
    Frame();
    scroll->SetEnabled(false);
    const float frozen = Y();
    Frame();
    Drag(30, 3);
    Frame();
    EXPECT_FLOAT_EQ(Y(), frozen);

    scroll->SetEnabled(true);  // no glide left over
    Frame();
    EXPECT_FLOAT_EQ(Y(), frozen);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(Scrolling, ListThatFitsShowsItsTopAndDoesNotMove) {
    list->sizeDelta.y = 200;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    Drag(30, 3);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(Scrolling, DragStartedOnAButtonOfTheListScrollsInsteadOfClicking) {
    GameObject* entry = Panel(list->gameObject(), "Entry", {{0, 1}, {1, 1}, {0, 0}, {0, 900}, {0.5f, 1}});
    auto* button = entry->AddComponent<engine::Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);

    scroll->inertia = false;
    Press({640, 360});
    Frame();
    EXPECT_TRUE(button->isPressed());
    MoveTo({640, 400});
    MoveTo({640, 440});
    Frame();
    EXPECT_FALSE(button->isPressed());
    Release({640, 360});  // back over the button: still no click
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(Y(), 40);
}

}  // namespace
