/*
 * Checks ray casts and point queries against boxes placed by hand: order and distance of hits,
 * layer masks, and whether a query sees the scene as it is now. Each query follows the building or
 * changing of its objects with no physics step between, so the results cannot depend on a step
 * having brought the colliders up to date.
 */
#include <functional>

#include "PhysicsFixture.h"
#include "engine/physics/Physics2D.h"

namespace physics_test {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RayReportsEveryColliderNearestFirstStartingWithOneAroundTheOrigin) {
    GameObject* far = Box("Far", {0, -5000}, {1, 1}, RigidbodyType2D::Static);
    GameObject* zone = Zone("Zone", {0, -3}, {1, 1});
    // The origin lies inside this 2 by 2 box, hence distance 0. The zone's top edge is at -3 + 0.5
    // = -2.5 and the far box's at -4999.5, which give the other two distances.
    GameObject* here = Box("Here", {0, 0}, {2, 2}, RigidbodyType2D::Static);
    Box("Aside", {5, -3}, {1, 1}, RigidbodyType2D::Static);

    const auto hits = Physics2D::RaycastAll({0, 0}, {0, -1});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject(), here);
    EXPECT_EQ(hits[0].distance, 0.f);
    EXPECT_EQ(hits[1].collider->gameObject(), zone);
    EXPECT_NEAR(hits[1].distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hits[1].point.y, -2.5f, 1e-4f);
    EXPECT_NEAR(hits[1].normal.y, 1.f, 1e-4f);
    EXPECT_EQ(hits[2].collider->gameObject(), far);
    EXPECT_NEAR(hits[2].distance, 4999.5f, 1e-2f);

    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {0, -1}, 3.f).size(), 2u);  // a limited ray stops short
}

TEST_F(QueryTest, QueriesSeeChangesMadeWhileTimeStandsStill) {
    using Change = std::function<void(GameObject*)>;
    // The bar spans x from -0.5 to 0.5, so a ray down x = 1.5 misses it. Resizing or scaling
    // widens it to -2..2, moving or offsetting shifts it to 1..2. Its top stays at 0.5, so each
    // change gives a hit at 5 - 0.5 = 4.5.
    const std::vector<std::pair<const char*, Change>> changes = {
        {"resized", [](GameObject* go) { go->GetComponent<BoxCollider2D>()->SetSize({4, 1}); }},
        {"moved", [](GameObject* go) { go->transform()->SetPosition({1.5f, 0}); }},
        {"scaled", [](GameObject* go) { go->transform()->SetLocalScale({4, 1, 1}); }},
        {"offset", [](GameObject* go) { go->GetComponent<BoxCollider2D>()->SetOffset({1.5f, 0}); }},
    };
    Time::timeScale = 0;
    for (const auto& [what, change] : changes) {
        GameObject* bar = Box("Bar", {0, 0}, {1, 1});
        EXPECT_TRUE(Physics2D::RaycastAll({1.5f, 5}, {0, -1}).empty()) << what;
        change(bar);
        const auto hits = Physics2D::RaycastAll({1.5f, 5}, {0, -1});
        ASSERT_EQ(hits.size(), 1u) << what;
        EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3f) << what;
        scene().Destroy(bar);
        // A frame still removes the destroyed bar at time scale zero; without it the next round's
        // first ray could meet the old one.
        Steps(1);
    }
}

TEST_F(QueryTest, ChildColliderFollowsItsPlacementUnderTheBody) {
    GameObject* body = Box("Body", {0, 0}, {1, 1});
    GameObject* tip = scene().CreateObject("Tip", body->transform());
    tip->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    // The child is moved after its collider was added, so the collider has to pick up the new
    // place. Turning the body by 90 degrees then carries the tip from (3, 0) to (0, 3).
    tip->transform()->SetLocalPosition({3, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), tip->GetComponent<BoxCollider2D>());
    body->transform()->SetEulerAngles({0, 0, 90});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), tip->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
}

TEST_F(QueryTest, OverlapPointAndRaysHonourTheLayerMask) {
    GameObject* box = Box("Box", {0, 0}, {1, 1}, RigidbodyType2D::Static);
    box->layer = 6;
    EXPECT_NE(Physics2D::OverlapPoint({0.4f, 0.4f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0.4f}), nullptr);
    // The mask has every bit but 6, the box's layer. The ray below uses the opposite case, a mask
    // with bit 7 alone.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, ~(1u << 6)), nullptr);
    EXPECT_TRUE(Physics2D::RaycastAll({0, 5}, {0, -1}, Physics2D::kUnlimited, 1u << 7).empty());
    // A ray without a direction finds nothing, even with a box in the scene.
    EXPECT_TRUE(Physics2D::RaycastAll({0, 5}, {0, 0}).empty());
}

}  // namespace
}  // namespace physics_test
