/*
 * Checks how a transform derives its world placement from its ancestors and keeps it current as
 * they change. The tests create objects directly in the engine's scene, without loading one, set
 * local or world values and compare the results. They also cover reparenting, the changed flag,
 * the range of the Z angle and lookup by path.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Probe.h"

using engine::Engine;
using engine::Quat;
using engine::Vec3;

namespace {

// Rotations go through floating-point arithmetic, so an expected 0 may come out as a tiny number;
// hence the tolerance.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

class TransformTest : public ::testing::Test {
protected:
    void SetUp() override { probe::Register(); }
    Engine e;
};

TEST_F(TransformTest, WorldPlacementComposesParentPositionRotationAndScale) {
    auto* parent = e.scene().CreateObject("P")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quat::Euler(0, 0, 90));
    parent->SetLocalScale({2, 2, 1});
    auto* child = e.scene().CreateObject("C", parent)->transform();
    child->SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then position: (1, 0) times 2 is (2, 0), turned by 90
    // degrees is (0, 2), and moved by the parent is (10, 2).
    ExpectNear(child->position(), {10, 2, 0});
    EXPECT_NEAR(child->rotation().ZAngle(), 90, 1e-3);

    child->SetPosition({0, 0, 0});
    // The way back undoes the steps in reverse: (0, 0) minus (10, 0) is (-10, 0), turned by -90
    // degrees is (0, 10), and divided by 2 is (0, 5).
    ExpectNear(child->localPosition(), {0, 5, 0});
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3, -1, 2})), {3, -1, 2});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementWhenAsked) {
    auto* a = e.scene().CreateObject("A")->transform();
    a->SetPosition({5, 5, 0});
    auto* c = e.scene().CreateObject("C")->transform();
    c->SetPosition({1, 2, 0});
    // By default the world position is kept and the local one recomputed: (1, 2) minus (5, 5) is
    // (-4, -3). With false the local values stay, so at the root they become the world position.
    c->SetParent(a);
    ExpectNear(c->position(), {1, 2, 0});
    ExpectNear(c->localPosition(), {-4, -3, 0});
    c->SetParent(nullptr, false);
    ExpectNear(c->position(), {-4, -3, 0});
    EXPECT_EQ(e.scene().Roots().back(), c);
}

// The world placement is kept between asks; each kind of change above an object must reach it.
TEST_F(TransformTest, WorldPlacementFollowsEveryChangeAbove) {
    auto* root = e.scene().CreateObject("R")->transform();
    auto* other = e.scene().CreateObject("O")->transform();
    other->SetPosition({10, 0, 0});
    auto* mid = e.scene().CreateObject("P", root)->transform();
    mid->SetLocalPosition({1, 0, 0});
    auto* leaf = e.scene().CreateObject("G", mid)->transform();
    leaf->SetLocalPosition({1, 0, 0});
    struct Step {
        const char* change;
        std::function<void()> apply;
        Vec3 expected;
    };
    // The changes add up. After the turn the chain of length 2 points up from (0, 1) to (0, 3);
    // scaling the middle doubles just the leaf's own offset, giving 1 + 1 + 2 = 4.
    const std::vector<Step> steps = {
        {"as made", [] {}, {2, 0, 0}},
        {"root moved", [&] { root->SetPosition({0, 1, 0}); }, {2, 1, 0}},
        {"root turned", [&] { root->SetLocalRotation(Quat::Euler(0, 0, 90)); }, {0, 3, 0}},
        {"middle scaled", [&] { mid->SetLocalScale({2, 2, 1}); }, {0, 4, 0}},
        {"root written back by physics", [&] { root->SetFromSimulation({0, 0, 0}, Quat()); }, {3, 0, 0}},
        {"middle moved under another", [&] { mid->SetParent(other, false); }, {13, 0, 0}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.change);
        s.apply();
        ExpectNear(leaf->position(), s.expected);
    }
}

TEST_F(TransformTest, ChangedFlagRisesOnCreationAndOnEverySet) {
    auto* t = e.scene().CreateObject("T")->transform();
    EXPECT_TRUE(t->hasChanged);
    t->hasChanged = false;
    // Setting the scale it already has still raises the flag, since the call counts and not the
    // difference.
    t->SetLocalScale({1, 1, 1});
    EXPECT_TRUE(t->hasChanged);
    t->hasChanged = false;
    t->SetFromSimulation({1, 0, 0}, Quat::Identity());
    EXPECT_TRUE(t->hasChanged);
}

// The range is (-180, 180], so -180 must not come back as itself, and 270 becomes -90.
TEST_F(TransformTest, ZAngleStaysInHalfOpenRange) {
    for (float deg : {0.f, 45.f, 179.f, 180.f, -90.f, 270.f, -180.f})
        EXPECT_GT(Quat::Euler(0, 0, deg).ZAngle(), -180.f + 1e-3f) << deg;
    EXPECT_NEAR(Quat::Euler(0, 0, 180).ZAngle(), 180, 1e-3);
    EXPECT_NEAR(Quat::Euler(0, 0, 270).ZAngle(), -90, 1e-3);
}

// The scene's Find starts at the name of a root, a transform's Find at the name of a child.
TEST_F(TransformTest, FindWalksRelativePaths) {
    auto* root = e.scene().CreateObject("Root");
    auto* mid = e.scene().CreateObject("Mid", root->transform());
    auto* leaf = e.scene().CreateObject("Leaf", mid->transform());
    EXPECT_EQ(e.scene().Find("Root/Mid/Leaf"), leaf);
    EXPECT_EQ(root->transform()->Find("Mid/Leaf"), leaf->transform());
    EXPECT_EQ(e.scene().Find("Root/Nope"), nullptr);
    EXPECT_EQ(leaf->Path(), "Root/Mid/Leaf");
}

}  // namespace
