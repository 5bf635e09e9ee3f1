/*
 * Checks that a frame rounds an object's x and y to whole numbers and sets z to 0, unless Runtime
 * is set.
 */
#include <gtest/gtest.h>

#include "../fixtures/GameWorld.h"
#include "game/construction/Change_Pos_One.h"

using engine::Vec3;

namespace {

TEST(Change_Pos_One, SnapsAuthoredObjectsWhenMovedAndLeavesRuntimeOnesAlone) {
    fixtures::GameWorld w;
    engine::GameObject *cap = nullptr, *loose = nullptr;
    w.Load([&] {
        cap = w.Object("Cap", nullptr, {2.5f, -1.5f, 0.4f});
        cap->AddComponent<game::Change_Pos_One>();
        loose = w.Object("Loose", nullptr, {0.5f, 0.5f, 0});
        loose->AddComponent<game::Change_Pos_One>()->Runtime = true;
    });
    w.Frames();
    // Halves go to the even number: 2.5 becomes 2 and -1.5 becomes -2.
    EXPECT_EQ(cap->transform()->position(), (Vec3{2, -2, 0}));
    EXPECT_EQ(loose->transform()->position(), (Vec3{0.5f, 0.5f, 0}));
    // Snapping is no one-time step: 3.5 goes to 4.
    cap->transform()->SetPosition({3.5f, 0, 0});
    w.Frames();
    EXPECT_EQ(cap->transform()->position(), (Vec3{4, 0, 0}));
}

}  // namespace
