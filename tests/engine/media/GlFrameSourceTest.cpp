// Reads a real offscreen OpenGL window (SDL_VIDEODRIVER=offscreen, Mesa) back at a reduced size.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/media/GlFrameSource.h"
#include "engine/platform/Input.h"
#include "engine/render/GlApi.h"
#include "engine/render/Window.h"

using namespace engine;

// Blue below, red above, drawn with the scissor left on as a clipped interface leaves it: the
// small copy has both halves the right way up, and the scissor is on again afterwards.
TEST(GlFrameSource, ReadsTheWindowScaledDown) {
    Window window;
    WindowOptions options;
    options.width = 320;
    options.height = 180;
    options.offscreen = true;
    ASSERT_TRUE(window.Open(options)) << "no OpenGL offscreen: " << SDL_GetError();
    ASSERT_EQ(Input::screenWidth, 320);
    {
        GlFrameSource source;
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 90, 320, 90);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glScissor(0, 0, 10, 10);

        std::vector<uint8_t> rgba;
        EXPECT_FALSE(source.Take(rgba)) << "nothing asked for yet";
        ASSERT_TRUE(source.Request(64, 36));
        EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
        ASSERT_TRUE(source.Take(rgba));
        ASSERT_EQ(rgba.size(), size_t(64 * 36 * 4));
        auto at = [&](int x, int yFromBottom) { return &rgba[size_t(yFromBottom * 64 + x) * 4]; };
        EXPECT_EQ(at(5, 2)[2], 255);
        EXPECT_EQ(at(5, 2)[0], 0);
        EXPECT_EQ(at(60, 33)[0], 255);
        EXPECT_EQ(at(60, 33)[2], 0);
        EXPECT_FALSE(source.Take(rgba)) << "one picture per request";
    }
    window.Close();
}
