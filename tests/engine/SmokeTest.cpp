/*
 * Checks that a newly built engine has a scene without root objects.
 */
#include <gtest/gtest.h>

#include "engine/platform/Engine.h"

TEST(Smoke, EngineStarts) {
    engine::Engine e;
    EXPECT_EQ(e.scene().Roots().size(), 0u);
}
