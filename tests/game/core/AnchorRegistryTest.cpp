/*
 * Checks the registry of anchor points that GameManager keeps by position, and the rounding that
 * puts points on the grid. Points register while the scene loads, at the place they were authored,
 * and snap only in a later frame. The registry is static, so it outlives a scene and has to be
 * emptied on a reload.
 */
#include <gtest/gtest.h>

#include "../fixtures/LevelRig.h"
#include "game/construction/GridSnap.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using fixtures::LevelRig;
using game::GameManager;
using game::Point;

namespace {

class AnchorRegistry : public ::testing::Test {
protected:
    fixtures::GameWorld w;
};

TEST(GridSnapRounding, HalvesGoToTheEvenNumber) {
    const std::pair<float, float> cases[] = {{2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {0.49f, 0}, {-2.51f, -3}, {7, 7}};
    for (auto [in, out] : cases) EXPECT_EQ(game::GridSnap::Round(in), out) << in;
}

TEST_F(AnchorRegistry, AuthoredPointsRegisterWhereTheyStartThenSnap) {
    GameObject *a = nullptr, *b = nullptr, *twin = nullptr, *start = nullptr, *runtime = nullptr;
    w.Load([&] {
        w.Object("Managers")->AddComponent<GameManager>();
        a = LevelRig::AnchorPoint(w, "A", nullptr, {2.5f, -1.5f, 0});
        b = LevelRig::AnchorPoint(w, "B", nullptr, {3.5f, 0.5f, 0.4f});
        // Shares x and y with B and differs only in z, which is no part of the key, so the two
        // compete for one entry.
        twin = LevelRig::AnchorPoint(w, "Twin", nullptr, {3.5f, 0.5f, 0});
        start = LevelRig::AnchorPoint(w, "Start", nullptr, {1, 1, 0});
        start->tag = "StartPoint";
        runtime = LevelRig::AnchorPoint(w, "Drawn", nullptr, {0.5f, 0.5f, 0});
        runtime->GetComponent<Point>()->Runtime = true;
    });
    auto& reg = GameManager::AllPoints;
    // Registered at the off-grid place each had when it started.
    ASSERT_EQ(reg.size(), 2u);
    EXPECT_EQ(reg.at(Vec2{2.5f, -1.5f}).Get(), a->GetComponent<Point>());
    EXPECT_EQ(reg.at(Vec2{3.5f, 0.5f}).Get(), b->GetComponent<Point>());  // the first on the cell keeps it
    EXPECT_EQ(a->GetComponent<Point>()->rbd->bodyType(), engine::RigidbodyType2D::Static);
    // Losing the cell does not leave the twin loose; its body is still made static.
    EXPECT_EQ(twin->GetComponent<Point>()->rbd->bodyType(), engine::RigidbodyType2D::Static);
    EXPECT_EQ(start->GetComponent<Point>()->rbd->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(runtime->GetComponent<Point>()->rbd->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_TRUE(w.Logged("(2.5, -1.5)"));

    w.Frames();
    EXPECT_EQ(a->transform()->position(), (Vec3{2, -2, 0}));
    EXPECT_EQ(b->transform()->position(), (Vec3{4, 0, 0}));
    EXPECT_EQ(runtime->transform()->position(), (Vec3{0.5f, 0.5f, 0}));  // drawn points never snap

    a->transform()->SetPosition({5.6f, 0, 0});  // moved again: pulled back onto the grid
    w.Frames();
    EXPECT_EQ(a->transform()->position(), (Vec3{6, 0, 0}));
}

TEST_F(AnchorRegistry, EmptyAfterAReloadUntilPointsRegister) {
    GameObject* later = nullptr;
    auto build = [&] {
        w.Object("Managers")->AddComponent<GameManager>();
        later = LevelRig::AnchorPoint(w, "Later", nullptr, {1, 1, 0}, false);
    };
    w.Load(build);
    // A leftover entry that only the next load can remove.
    GameManager::AllPoints.emplace(Vec2{8, 8}, nullptr);
    w.Load(build);
    EXPECT_TRUE(GameManager::AllPoints.empty());
    // Activating the point is what registers it, in an already running scene.
    later->SetActive(true);
    w.Frames();
    EXPECT_EQ(GameManager::AllPoints.size(), 1u);
}

}  // namespace
