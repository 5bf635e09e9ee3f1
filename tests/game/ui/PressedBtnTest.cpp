/*
 * Presses and releases a button and checks its scale frame by frame. The handlers only set the
 * goal; the frames that follow ease the scale towards it.
 */
#include "engine/scene/Events.h"
#include "game/ui/PressedBtn.h"
#include "tests/game/ui/GameUiFixture.h"

using engine::Vec3;

namespace {

class PressedBtnTest : public gametest::GameUiTest {
protected:
    void LoadButton() {
        Load([this] { button = Add<game::PressedBtn>("Button"); });
    }
    Vec3 Scale() const { return button->transform()->localScale(); }

    game::PressedBtn* button = nullptr;
};

// With the default physics step each frame covers 0.02 x 30 = 60 % of the way.
TEST_F(PressedBtnTest, EasesTowardsNinetyFivePercentWhileHeldAndBackWhenReleased) {
    LoadButton();
    button->OnPointerDown({});
    // Each frame keeps 40 % of the remaining gap to 0.95: 0.05 becomes 0.02, then 0.008, then
    // 0.0032.
    for (float want : {0.97f, 0.958f, 0.9532f}) {
        Frames(1);
        EXPECT_NEAR(Scale().x, want, 1e-5f);
        EXPECT_NEAR(Scale().y, want, 1e-5f);
        EXPECT_FLOAT_EQ(Scale().z, 1.f);
    }
    Frames(20);
    EXPECT_NEAR(Scale().x, 0.95f, 1e-5f);
    button->OnPointerUp({});
    Frames(1);
    // One frame back covers 0.6 of the 0.05 gap, so 0.95 becomes 0.98.
    EXPECT_NEAR(Scale().x, 0.98f, 1e-5f);
    Frames(20);
    EXPECT_NEAR(Scale().x, 1.f, 1e-5f);
}

TEST_F(PressedBtnTest, EasesAtTheSameSpeedWithTimeStopped) {
    LoadButton();
    // The fixture's TearDown restores the scale to 1.
    engine::Time::timeScale = 0;
    button->OnPointerDown({});
    Frames(1);
    EXPECT_NEAR(Scale().x, 0.97f, 1e-5f);
}

TEST_F(PressedBtnTest, ADepthOffItsRestAlsoEasesBackToOne) {
    LoadButton();
    button->transform()->SetLocalScale({1, 1, 0.5f});
    Frames(1);
    // From 0.5, 60 % of the gap of 0.5 adds 0.3.
    EXPECT_NEAR(Scale().z, 0.8f, 1e-5f);
}

}  // namespace
