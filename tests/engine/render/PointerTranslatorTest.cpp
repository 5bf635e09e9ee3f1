/*
 * Checks how SDL mouse and finger events become pointer events in drawable pixels with y counted
 * upwards. The translator remembers which fingers are down, so the finger events of a test form
 * one sequence whose order matters, and the numbers expected later depend on the earlier calls.
 * Helpers build the SDL events by hand, so no window is needed.
 */
#include <gtest/gtest.h>

#include <SDL_touch.h>

#include "engine/render/PointerTranslator.h"

using engine::PointerInput;
using engine::PointerTranslator;
using Type = PointerInput::Type;

namespace {

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as shares of the window, from 0 to 1, with y counted downwards.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(PointerTranslatorTest, MouseButtonsBecomePointerZeroWithTheOriginAtTheBottom) {
    PointerTranslator t;
    auto down = t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20, SDL_BUTTON_LEFT), 800, 600);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].type, Type::Down);
    // The height is flipped: 600 - 20 = 580.
    EXPECT_EQ(down[0].position, (engine::Vec2{100, 580}));
    EXPECT_EQ(down[0].button, 0);
    EXPECT_EQ(down[0].pointerId, 0);
    auto right = t.Translate(MouseButton(SDL_MOUSEBUTTONUP, 5, 600, SDL_BUTTON_RIGHT), 800, 600);
    EXPECT_EQ(right[0].type, Type::Up);
    // SDL numbers the right button 3, while pointer events call it 1.
    EXPECT_EQ(right[0].button, 1);
    EXPECT_EQ(right[0].position.y, 0);
    // The system's copy of a touch as a mouse click is dropped: the finger event counts.
    EXPECT_TRUE(t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), 800, 600).empty());
}

TEST(PointerTranslatorTest, FirstFingerIsPointerZeroAndEachFurtherFingerAnotherPointer) {
    PointerTranslator t;
    auto one = t.Translate(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), 1000, 800);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].pointerId, 0);
    EXPECT_EQ(one[0].button, 0);
    // 0.5 * 1000 = 500 across, and (1 - 0.25) * 800 = 600 up.
    EXPECT_EQ(one[0].position, (engine::Vec2{500, 600}));
    EXPECT_EQ(t.Translate(Finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f), 1000, 800)[0].pointerId, 1);
    EXPECT_EQ(t.Translate(Finger(SDL_FINGERMOTION, 78, 0.2f, 0.1f), 1000, 800)[0].pointerId, 1);
    auto up = t.Translate(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), 1000, 800);
    EXPECT_EQ(up[0].type, Type::Up);
    EXPECT_EQ(up[0].pointerId, 0);
    // One finger is still down, so a new one is not the primary pointer.
    EXPECT_EQ(t.Translate(Finger(SDL_FINGERDOWN, 79, 0.3f, 0.3f), 1000, 800)[0].pointerId, 2);
    t.Translate(Finger(SDL_FINGERUP, 78, 0, 0), 1000, 800);
    t.Translate(Finger(SDL_FINGERUP, 79, 0, 0), 1000, 800);
    // With all fingers lifted the numbering starts again, so the next finger is the primary
    // pointer.
    EXPECT_EQ(t.Translate(Finger(SDL_FINGERDOWN, 80, 0.3f, 0.3f), 1000, 800)[0].pointerId, 0);
    // A finger never seen going down is ignored.
    EXPECT_TRUE(t.Translate(Finger(SDL_FINGERUP, 999, 0, 0), 1000, 800).empty());
}

}  // namespace

// On a HiDPI screen SDL reports the mouse in window points and the screen is drawn in pixels.
TEST(PointerTranslatorTest, MousePointsBecomeDrawablePixelsOnAHiDpiScreen) {
    PointerTranslator t;
    t.pixelsPerPoint = 2;
    auto down = t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20, SDL_BUTTON_LEFT), 1600, 1200);
    // Points are scaled before the flip: 100 * 2 = 200, and 1200 - 20 * 2 = 1160. The size passed
    // in is already in pixels.
    EXPECT_EQ(down[0].position, (engine::Vec2{200, 1160}));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 400;
    move.motion.y = 300;
    EXPECT_EQ(t.Translate(move, 1600, 1200)[0].position, (engine::Vec2{800, 600}));
}
