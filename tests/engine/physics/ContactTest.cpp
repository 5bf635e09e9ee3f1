#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using Lines = std::vector<std::string>;
using ContactTest = PhysicsTest;

TEST_F(ContactTest, BodyFallingThroughAZoneEntersAndLeavesOnceToldToBothObjects) {
    GameObject* zone = Zone("Zone", {0, 0}, {4, 1});
    GameObject* ball = scene().CreateObject("Ball");
    ball->transform()->SetPosition({0, 3});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    auto* ballLog = ball->AddComponent<ContactLog>();
    Steps(100);
    EXPECT_EQ(zoneLog->lines, (Lines{"enter Ball", "exit Ball"}));
    EXPECT_EQ(ballLog->lines, (Lines{"enter Zone", "exit Zone"}));
    EXPECT_LT(Where(ball).y, -3.f);
}

// A car on two wheels: a body box and two circles below it, all on the car's own object.
TEST_F(ContactTest, ObjectWithSeveralCollidersMeetsEachOtherObjectOnce) {
    GameObject* zone = Zone("Zone", {0, 0}, {4, 1});
    GameObject* ground = Box("Ground", {0, -6}, {10, 1}, RigidbodyType2D::Static);
    GameObject* car = Box("Car", {0, 3}, {2.7f, 0.4f});
    for (float x : {-0.8f, 0.8f}) {
        auto* wheel = car->AddComponent<CircleCollider2D>();
        wheel->SetRadius(0.25f);
        wheel->SetOffset({x, -0.4f});
    }
    auto* zoneLog = zone->AddComponent<ContactLog>();
    auto* groundLog = ground->AddComponent<ContactLog>();
    auto* carLog = car->AddComponent<ContactLog>();
    Steps(150);
    EXPECT_EQ(carLog->lines, (Lines{"enter Zone", "exit Zone", "hit Ground"}));
    EXPECT_EQ(zoneLog->lines, (Lines{"enter Car", "exit Car"}));
    EXPECT_EQ(groundLog->lines, (Lines{"hit Car"}));
    // It stands on its wheels, which are offset on the one body.
    EXPECT_NEAR(Where(car).y, -5.5f + 0.65f, 0.02f);

    // Lifted clear and dropped again, it meets the ground a second time.
    car->transform()->SetPosition({0, -4});
    Steps(50);
    EXPECT_EQ(groundLog->lines, (Lines{"hit Car", "hit Car"}));
}

// A locomotive's wheels are child objects without bodies of their own: they touch for the
// locomotive, which the ground meets once, by the locomotive's name.
TEST_F(ContactTest, CollidersOnChildObjectsCollideAsTheirBodysObject) {
    GameObject* ground = Box("Ground", {0, -6}, {10, 1}, RigidbodyType2D::Static);
    GameObject* loco = scene().CreateObject("Loco");
    loco->transform()->SetPosition({0, 3});
    loco->AddComponent<Rigidbody2D>();
    for (float x : {-0.8f, 0.8f}) {
        GameObject* wheel = scene().CreateObject("Wheel", loco->transform());
        wheel->transform()->SetLocalPosition({x, -0.4f, 0});
        wheel->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    }
    auto* groundLog = ground->AddComponent<ContactLog>();
    Steps(150);
    EXPECT_EQ(groundLog->lines, (Lines{"hit Loco"}));
    ASSERT_EQ(groundLog->hits.size(), 1u);
    EXPECT_EQ(groundLog->hits[0].rigidbody, loco->GetComponent<Rigidbody2D>());
    EXPECT_EQ(groundLog->hits[0].collider->gameObject()->name, "Wheel");
}

TEST_F(ContactTest, BoxFallingOnStaticBoxBeginsACollisionOnBothSides) {
    GameObject* ground = Box("Ground", {0, 0}, {10, 1}, RigidbodyType2D::Static);
    GameObject* box = Box("Box", {0, 3}, {1, 1});
    auto* groundLog = ground->AddComponent<ContactLog>();
    auto* boxLog = box->AddComponent<ContactLog>();
    Steps(100);
    EXPECT_EQ(boxLog->lines, (Lines{"hit Ground"}));
    EXPECT_EQ(groundLog->lines, (Lines{"hit Box"}));

    const Collision2D& c = boxLog->hits.at(0);
    EXPECT_EQ(c.collider, ground->GetComponent<BoxCollider2D>());
    EXPECT_EQ(c.otherCollider, box->GetComponent<BoxCollider2D>());
    EXPECT_EQ(c.rigidbody, ground->GetComponent<Rigidbody2D>());
    EXPECT_NEAR(c.point.y, 0.5f, 0.05f);
    // The ground comes up at the falling box: about sqrt(2 g h) for the 2 m drop.
    EXPECT_NEAR(c.relativeVelocity.y, 6.f, 0.6f);
    EXPECT_NEAR(groundLog->hits.at(0).relativeVelocity.y, -6.f, 0.6f);
}

// A world of its own where layers 3 and 5 touch or not: a ground on layer 3 and a box above it
// on the given layer.
struct LayerWorld {
    LayerWorld(bool touch, int boxLayer) {
        PhysicsSettings settings;
        settings.SetCollides(3, 5, touch);
        local.Add<PhysicsWorld>(settings);
        GameObject* ground = local.scene().CreateObject("Ground");
        ground->layer = 3;
        ground->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        ground->AddComponent<BoxCollider2D>()->SetSize({10, 1});
        box = local.scene().CreateObject("Box");
        box->layer = boxLayer;
        box->transform()->SetPosition({0, 2});
        box->AddComponent<Rigidbody2D>();
        box->AddComponent<BoxCollider2D>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) local.Frame(kStep);
    }
    Engine local;
    GameObject* box = nullptr;
};

TEST_F(ContactTest, LayerMatrixDecidesWhetherLayersTouch) {
    for (bool touch : {true, false}) {
        LayerWorld world(touch, 5);
        auto* log = world.box->AddComponent<ContactLog>();
        world.Frames(100);
        EXPECT_EQ(log->lines.size(), touch ? 1u : 0u) << "touch " << touch;
        EXPECT_EQ(world.box->transform()->position().y > 0, touch) << "touch " << touch;
    }
}

// The box rests on the ground until its layer is one the ground does not touch; the contact
// they already had goes then too.
TEST_F(ContactTest, LayerSetOnALiveObjectDecidesFromTheNextStep) {
    LayerWorld world(false, 0);
    world.Frames(100);
    EXPECT_NEAR(world.box->transform()->position().y, 1.f, 0.05f);
    world.box->SetLayer(5);
    world.Frames(100);
    EXPECT_LT(world.box->transform()->position().y, -1.f);
}

TEST_F(ContactTest, ObjectDestroyedDuringDispatchHearsNothingMoreWhileTheOtherSideStillDoes) {
    GameObject* zone = Zone("Zone", {0, 0}, {4, 1});
    GameObject* ball = Box("Ball", {0, 2}, {0.5f, 0.5f});
    auto* zoneLog = zone->AddComponent<ContactLog>();
    bool destroyed = false, heardAfterwards = false;
    ball->AddComponent<ContactLog>()->onEnter = [&](Collider2D*) {
        scene().Destroy(ball);
        destroyed = true;
    };
    ball->AddComponent<ContactLog>()->onEnter = [&](Collider2D*) { heardAfterwards = true; };
    Steps(60);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(heardAfterwards);
    EXPECT_EQ(zoneLog->lines, (Lines{"enter Ball"}));  // a collider that goes leaves silently
    EXPECT_EQ(scene().Find("Ball"), nullptr);
}

TEST_F(ContactTest, CallbacksMayMoveAndCreateObjects) {
    GameObject* zone = Zone("Zone", {0, 0}, {4, 1});
    GameObject* ball = Box("Ball", {0, 2}, {0.5f, 0.5f});
    auto* ballLog = ball->AddComponent<ContactLog>();
    GameObject* spawned = nullptr;
    zone->AddComponent<ContactLog>()->onEnter = [&](Collider2D* other) {
        other->transform()->SetPosition({20, 2});  // out of the zone at once
        spawned = Box("Spawned", {40, 0}, {1, 1});
    };
    Steps(60);
    EXPECT_EQ(ballLog->lines, (Lines{"enter Zone", "exit Zone"}));
    ASSERT_NE(spawned, nullptr);
    EXPECT_LT(Where(spawned).y, -1.f);  // simulated like any other body
    EXPECT_NEAR(Where(ball).x, 20.f, 1e-4f);
}

}  // namespace
}  // namespace physics_test
