/*
 * Holds the sine, cosine and arc tangent of DetMath against the C library. A wide grid of inputs
 * may differ by one unit in the last place; zeros, infinities and NaN are then checked apart, down
 * to the sign of a zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/math/DetMath.h"

using engine::DetMath;

namespace {

// Distance in units in the last place between two finite floats of the same sign.
int64_t Ulps(float a, float b) {
    // Neighbouring floats of one sign have neighbouring bit patterns, so the difference of the
    // patterns as integers counts the steps between them. The subtraction is done in 64 bits so
    // that it cannot overflow.
    int32_t ia = 0, ib = 0;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    return std::llabs(int64_t(ia) - int64_t(ib));
}

// The double-precision functions of the C library, rounded to float, stand for the exact
// values (the float ones are DetMath itself in this program).
TEST(DetMath, SineCosineAndArcTangentAreWithinAnUlpOfTheExactValues) {
    int64_t worst = 0;
    // Runs from -2740 to 2740 radians, about 436 turns each way, so that reducing large angles is
    // tested too.
    for (int i = -200000; i <= 200000; ++i) {
        const float x = float(i) * 0.0137f;
        float s = 0, c = 0;
        DetMath::SinCos(x, s, c);
        // The combined function has to agree exactly with the single ones, not just closely.
        ASSERT_EQ(s, DetMath::Sin(x));
        ASSERT_EQ(c, DetMath::Cos(x));
        // Results near zero are left out: a unit there is so small that a tiny error counts as
        // many, and the two signs might differ, which Ulps does not handle.
        if (std::fabs(s) > 1e-3f) worst = std::max(worst, Ulps(s, float(std::sin(double(x)))));
        if (std::fabs(c) > 1e-3f) worst = std::max(worst, Ulps(c, float(std::cos(double(x)))));
    }
    for (int i = -300; i <= 300; ++i)
        for (int j = -300; j <= 300; ++j) {
            const float y = float(i) * 0.37f, x = float(j) * 0.53f;
            if (x == 0 && y == 0) continue;
            worst = std::max(worst, Ulps(DetMath::Atan2(y, x), float(std::atan2(double(y), double(x)))));
        }
    EXPECT_LE(worst, 1);
}

TEST(DetMath, EdgesFollowTheCLibrary) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float pi = float(M_PI), half = float(M_PI / 2);
    const struct {
        float y, x, angle;
    } atan2s[] = {
        {0.f, 1.f, 0.f},   {-0.f, 1.f, -0.f}, {0.f, -1.f, pi},      {-0.f, -1.f, -pi},  {1.f, 0.f, half},
        {-1.f, 0.f, -half}, {1.f, inf, 0.f},  {1.f, -inf, pi},     {inf, 1.f, half},   {-inf, inf, -pi / 4},
    };
    for (const auto& a : atan2s) {
        const float got = DetMath::Atan2(a.y, a.x);
        EXPECT_EQ(got, a.angle) << a.y << ", " << a.x;
        // -0 compares equal to 0, so the sign needs a check of its own: y = -0 with x = 1 must
        // give -0.
        EXPECT_EQ(std::signbit(got), std::signbit(a.angle)) << a.y << ", " << a.x;
    }
    // NaN is unequal even to itself, so isnan is used in place of a comparison.
    EXPECT_TRUE(std::isnan(DetMath::Atan2(nan, 1.f)));
    EXPECT_EQ(DetMath::Sin(0.f), 0.f);
    EXPECT_TRUE(std::signbit(DetMath::Sin(-0.f)));
    EXPECT_EQ(DetMath::Cos(0.f), 1.f);
    for (const float bad : {inf, -inf, nan}) {
        EXPECT_TRUE(std::isnan(DetMath::Sin(bad)));
        EXPECT_TRUE(std::isnan(DetMath::Cos(bad)));
    }
}

}  // namespace
