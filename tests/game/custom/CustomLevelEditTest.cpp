/*
 * Runs the editing steps of a custom level from a table: each row applies one step to a copy of a
 * level, then compares the returned flag and the whole level with what the row expects. The flag
 * tells whether the step altered anything, so a row at a limit expects false and an untouched
 * level. A second test pins which camera sizes count as valid.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/custom/CustomLevelEdit.h"

using game::CustomLevel;
using game::CustomLevelEdit;

namespace {

// Least, most and step, in that order: budgets stop at 100 and 5000, and one step from 1000 leads
// to 950 or 1050.
const CustomLevelEdit::Budget kBounds{100, 5000, 50};

TEST(CustomLevelEdit, EveryStepStaysWithinTheLimits) {
    using Step = std::function<bool(CustomLevel&)>;
    const Step up = [](CustomLevel& l) { return CustomLevelEdit::StepCamera(l, 1); };
    const Step down = [](CustomLevel& l) { return CustomLevelEdit::StepCamera(l, -1); };
    const Step add = [](CustomLevel& l) { return CustomLevelEdit::AddWagon(l); };
    const Step remove = [](CustomLevel& l) { return CustomLevelEdit::RemoveWagon(l); };
    // The place is captured by value because the returned step outlives this call.
    const auto kind = [](size_t at) { return Step([at](CustomLevel& l) { return CustomLevelEdit::NextWagonKind(l, at); }); };
    const auto budget = [](int direction) {
        // Direction 0 takes no step but still pulls the budget within the bounds, so 99999 becomes
        // 5000 and counts as a change.
        return Step([direction](CustomLevel& l) { return CustomLevelEdit::StepBudget(l, direction, kBounds); });
    };
    // A level is written as camera size, additional points, wagon kinds and budget. Wagon kinds
    // run from 0 to 2 and wrap round, and four wagons are the most.
    const struct {
        const char* what;
        CustomLevel before;
        Step step;
        bool changed;
        CustomLevel after;
    } cases[] = {
        {"a larger view", {5, false, {}, 1000}, up, true, {5.5f, false, {}, 1000}},
        {"the largest view stays", {7, false, {}, 1000}, up, false, {7, false, {}, 1000}},
        {"a smaller view", {5.5f, false, {}, 1000}, down, true, {5, false, {}, 1000}},
        {"the smallest view stays", {3, false, {}, 1000}, down, false, {3, false, {}, 1000}},
        {"a size off the table goes up to the next", {4.5f, false, {}, 1000}, up, true, {5, false, {}, 1000}},
        {"and down to the one below", {4.5f, false, {}, 1000}, down, true, {4, false, {}, 1000}},
        {"a wagon added is of the first kind", {5, false, {2}, 1000}, add, true, {5, false, {2, 0}, 1000}},
        {"no fifth wagon", {5, false, {0, 1, 2, 0}, 1000}, add, false, {5, false, {0, 1, 2, 0}, 1000}},
        {"the last wagon goes", {5, false, {0, 1}, 1000}, remove, true, {5, false, {0}, 1000}},
        {"the locomotive stays", {5, false, {}, 1000}, remove, false, {5, false, {}, 1000}},
        {"the next kind", {5, false, {0, 1}, 1000}, kind(1), true, {5, false, {0, 2}, 1000}},
        {"after the last kind the first", {5, false, {2}, 1000}, kind(0), true, {5, false, {0}, 1000}},
        {"no wagon in that place", {5, false, {2}, 1000}, kind(1), false, {5, false, {2}, 1000}},
        {"a step more", {5, false, {}, 1000}, budget(1), true, {5, false, {}, 1050}},
        {"a step less", {5, false, {}, 1000}, budget(-1), true, {5, false, {}, 950}},
        {"off the steps, up to the next", {5, false, {}, 1012}, budget(1), true, {5, false, {}, 1050}},
        {"off the steps, down to the one below", {5, false, {}, 1012}, budget(-1), true, {5, false, {}, 1000}},
        {"no more than the most", {5, false, {}, 5000}, budget(1), false, {5, false, {}, 5000}},
        {"no less than the least", {5, false, {}, 100}, budget(-1), false, {5, false, {}, 100}},
        {"a budget from a code beyond the bounds comes within", {5, false, {}, 99999}, budget(0), true, {5, false, {}, 5000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CustomLevel level = c.before;
        EXPECT_EQ(c.step(level), c.changed);
        // Comparing whole levels also catches a step that alters a field other than its own.
        EXPECT_EQ(level, c.after);
    }
}

TEST(CustomLevelEdit, OnlyTheCatalogueCameraSizesCount) {
    // The sizes are a fixed list, not an even grid: 5.5 and 6.5 belong to it, 4.5 does not.
    for (const float size : {3.f, 4.f, 5.f, 5.5f, 6.f, 6.5f, 7.f}) EXPECT_TRUE(CustomLevelEdit::IsCameraSize(size)) << size;
    for (const float size : {0.f, 2.5f, 4.5f, 7.5f, -5.f}) EXPECT_FALSE(CustomLevelEdit::IsCameraSize(size)) << size;
}

}  // namespace
