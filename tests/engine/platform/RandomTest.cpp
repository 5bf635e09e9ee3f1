/*
 * Checks the seeded generator behind Random: a seed replays its sequence, integer ranges exclude
 * their upper end, and float ranges stay within both bounds. The generator is shared static state,
 * so the tests that draw many numbers call Seed first, most of them through Draws.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/platform/Random.h"

using engine::Random;

namespace {

std::vector<int> Draws(uint64_t seed, int count, int min, int maxExclusive) {
    Random::Seed(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::Range(min, maxExclusive));
    return values;
}

TEST(RandomRange, SeedGivesTheSameSequenceOnEveryPlatform) {
    EXPECT_EQ(Draws(7, 50, 0, 1000), Draws(7, 50, 0, 1000));
    EXPECT_NE(Draws(7, 50, 0, 1000), Draws(8, 50, 0, 1000));
    // Pinned: a change here means a seed no longer replays the same game.
    EXPECT_EQ(Draws(20261222, 8, 0, 1000), (std::vector<int>{29, 728, 880, 37, 118, 389, 120, 962}));
}

TEST(RandomRange, StaysWithinTheHalfOpenRangeAndReachesEveryValue) {
    struct Case {
        int min, maxExclusive;
    };
    // The widest case has 7 values, so 400 draws practically cannot miss one, and the fixed seed
    // keeps the outcome repeatable.
    for (const auto& c : {Case{0, 1}, Case{-3, 4}, Case{0, 2}, Case{INT_MAX - 2, INT_MAX}, Case{INT_MIN, INT_MIN + 3}}) {
        std::set<int> seen;
        for (int v : Draws(3, 400, c.min, c.maxExclusive)) {
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.maxExclusive);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), size_t(c.maxExclusive - c.min)) << c.min << ".." << c.maxExclusive;
    }
    // This span holds 2^32 - 1 values, more than an int can count. maxExclusive - min would
    // overflow here, so only the upper bound is checked.
    for (int v : Draws(5, 1000, INT_MIN, INT_MAX)) ASSERT_LT(v, INT_MAX);
}

TEST(RandomRange, EmptyRangeGivesMin) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, -2), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomFloat, StaysWithinItsBounds) {
    Random::Seed(11);
    for (int i = 0; i < 1000; ++i) {
        float v = Random::Range(-2.f, 3.f);
        ASSERT_GE(v, -2.f);
        ASSERT_LE(v, 3.f);
        float u = Random::Value();
        ASSERT_GE(u, 0.f);
        ASSERT_LE(u, 1.f);
    }
}

}  // namespace
