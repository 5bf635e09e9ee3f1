/*
 * Feeds two interleaved pointers through the input queue and checks that button 0 stays held until
 * the last pointer pressing it lifts.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"

using engine::Input;
using engine::PointerInput;

TEST(Input, ButtonsAreHeldPerPointer) {
    Input::Reset();
    using T = PointerInput::Type;
    Input::Push({T::Down, {10, 10}, 0, 0});
    Input::Push({T::Down, {50, 50}, 0, 1});
    Input::Push({T::Move, {12, 12}, 0, 0});
    Input::Push({T::Up, {50, 50}, 0, 1});  // the second finger lifts
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 12);
    Input::Push({T::Up, {12, 12}, 0, 0});
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The five pushes gave five events; taking them empties the queue.
    EXPECT_EQ(Input::TakeEvents().size(), 5u);
    EXPECT_TRUE(Input::TakeEvents().empty());
}
