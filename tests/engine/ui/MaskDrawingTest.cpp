// Draws a masked list into a real OpenGL context with no display and reads the picture back.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

using namespace engine;

namespace {

class MaskDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUiTypes();
        WindowOptions options;
        options.width = 320;
        options.height = 240;
        options.offscreen = true;
        // The window comes before the render system because the OpenGL backend needs a context to
        // work in.
        ASSERT_TRUE(window.Open(options));
        en = std::make_unique<Engine>();
        // With the screen as large as the canvas's 320x240 reference, one unit is one pixel.
        Input::screenWidth = window.width();
        Input::screenHeight = window.height();
        en->Add<RenderSystem>(RenderSystem::Backend::OpenGL);
        en->Add<EventSystem>();
    }
    void TearDown() override {
        // The engine goes first, while the context that its OpenGL resources belong to still
        // exists.
        en.reset();
        window.Close();
    }
    // A 100x100 view in the middle over a red item three times its size.
    void Build(bool masked) {
        // Captured by value, so the stored scene function does not depend on Build's argument
        // after it returns.
        en->SetScenes({[masked](Engine& x) {
            GameObject* canvas = x.scene().CreateObject("Canvas");
            canvas->AddComponent<Canvas>()->referenceResolution = {320, 240};
            GameObject* view = x.scene().CreateObject("View", canvas->transform());
            view->AddComponent<RectTransform>()->sizeDelta = {100, 100};
            if (masked) view->AddComponent<Mask>()->showMaskGraphic = false;
            GameObject* item = x.scene().CreateObject("Item", view->transform());
            item->AddComponent<RectTransform>()->sizeDelta = {300, 300};
            item->AddComponent<Image>()->color = {1, 0, 0, 1};
        }});
        en->LoadNow(0);
        en->Frame(1.0 / 60.0);
        en->Draw();
    }
    Window window;
    std::unique_ptr<Engine> en;
};

// The margins leave room for rounding when the picture is read back as colour channels.
bool Red(Color c) { return c.r > 0.9f && c.g < 0.1f; }

TEST_F(MaskDrawing, ItemShowsOnlyWithinItsView) {
    Build(true);
    Screenshot::Image shot = Screenshot::Read();
    ASSERT_EQ(shot.width, 320);
    EXPECT_TRUE(Red(shot.At(160, 120)));
    // The view covers x 110 to 210 and y 70 to 170, so this lies 5 pixels inside a corner.
    EXPECT_TRUE(Red(shot.At(115, 75)));
    EXPECT_FALSE(Red(shot.At(100, 120)));  // on the item, beyond the view
    // Outside the view whichever end the rows are counted from: 200 from one side is about 40 from
    // the other.
    EXPECT_FALSE(Red(shot.At(160, 200)));

    Build(false);
    shot = Screenshot::Read();
    // The same point is red without the mask, which proves the item reaches it and the mask was
    // what hid it.
    EXPECT_TRUE(Red(shot.At(100, 120)));
}

}  // namespace
