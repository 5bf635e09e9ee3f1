/*
 * Checks how rigid bodies act on the game objects that carry them, from forces, mass and child
 * colliders to templates, scene reloads and repeatability. Most tests build objects in the
 * fixture's scene, advance it with Steps, then read transforms or ask Physics2D what lies at a
 * point. Fifty steps make one second, which is where the expected speeds and angles come from. The
 * last test uses no fixture and runs the same world twice, each time in a new engine.
 */
#include "PhysicsFixture.h"
#include "engine/physics/ConstantForce2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"

namespace physics_test {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, HeldBodyIgnoresGravityAndConstantForceUntilReleased) {
    GameObject* car = Box("Car", {0, 5}, {2, 1});
    auto* rb = car->GetComponent<Rigidbody2D>();
    car->AddComponent<ConstantForce2D>()->force = {50, 0};
    rb->Hold();
    Steps(100);
    // Compared exactly, since a held body may not drift at all in these two seconds. The zero
    // velocity shows that no speed was stored up to break out on release.
    EXPECT_EQ(Where(car), (Vec2{0, 5}));
    EXPECT_EQ(rb->velocity(), (Vec2{}));

    rb->Release();
    Steps(10);
    EXPECT_GT(Where(car).x, 0.f);
    EXPECT_LT(Where(car).y, 5.f);
}

TEST_F(BodyTest, AuthoredMassDecidesAccelerationWhateverTheColliderSize) {
    // The areas are 0.25 and 9, a ratio of 36, so a mass worked out from the collider would give
    // very different speeds.
    for (float side : {0.5f, 3.f}) {
        GameObject* go = Box("Block", {0, 0}, {side, side});
        auto* rb = go->GetComponent<Rigidbody2D>();
        rb->SetMass(4);
        // With gravity off, the constant force is all that accelerates the block.
        rb->SetGravityScale(0);
        go->AddComponent<ConstantForce2D>()->force = {8, 0};
        Steps(50);  // one second at a = F / m = 2
        EXPECT_NEAR(rb->velocity().x, 2.f, 1e-3f) << "side " << side;
        scene().Destroy(go);
        // This step lets the destroyed block leave before the next one is made in the same place,
        // where a collision between them would spoil the measured speed.
        Steps(1);
    }
}

TEST_F(BodyTest, PhysicsMovesAndTurnsInThePlaneAndLeavesDepthAndTiltAsSet) {
    GameObject* wheel = Box("Wheel", {0, 5}, {1, 1});
    wheel->transform()->SetPosition({0, 5, 2});
    wheel->transform()->SetEulerAngles({20, 0, 0});
    auto* rb = wheel->GetComponent<Rigidbody2D>();
    // Drag would slow the spin, and the wheel would fall short of the 90 degrees expected after 50
    // steps.
    rb->SetAngularDrag(0);
    rb->SetAngularVelocity(90);
    Steps(50);
    const Vec3 at = wheel->transform()->position();
    const Vec3 turn = wheel->transform()->eulerAngles();
    EXPECT_LT(at.y, 0.f);
    // Depth is compared exactly because physics must not write it, while the tilt gets a small
    // tolerance for its way through the rotation and back to angles.
    EXPECT_EQ(at.z, 2.f);
    EXPECT_NEAR(turn.x, 20.f, 1e-3f);
    EXPECT_NEAR(turn.z, 90.f, 0.01f);  // a quarter turn in the second
}

TEST_F(BodyTest, ColliderOnChildBelongsToAncestorBodyAndMovesWithIt) {
    GameObject* cart = scene().CreateObject("Cart");
    cart->transform()->SetPosition({0, 10});
    auto* rb = cart->AddComponent<Rigidbody2D>();
    GameObject* wheel = scene().CreateObject("Wheel", cart->transform());
    wheel->transform()->SetLocalPosition({1, 0});
    auto* circle = wheel->AddComponent<CircleCollider2D>();
    GameObject* floor = Box("Floor", {0, 0}, {20, 1}, RigidbodyType2D::Static);

    // The wheel has no body of its own, so its collider attaches to the nearest one above it, the
    // cart's.
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    // Three seconds leave time to settle: the wheel drops 9 units, which takes about 1.4 seconds.
    Steps(150);
    // The cart fell onto the floor and rests on its wheel: top of floor 0.5 plus the radius.
    EXPECT_NEAR(Where(wheel).y, 1.f, 0.05f);
    // Finding the circle at the wheel's new place shows that the physics shape and the transform
    // moved together.
    EXPECT_EQ(Physics2D::OverlapPoint(Where(wheel)), circle);
    EXPECT_EQ(floor->GetComponent<BoxCollider2D>()->attachedRigidbody(), floor->GetComponent<Rigidbody2D>());

    // Without the cart's body the wheel's collider stands still in the world.
    scene().RemoveComponentNow(rb);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint(Where(wheel)), circle);
}

TEST_F(BodyTest, KinematicBodyMovedByCodeGetsThereOverTheNextStepOrAtOnceWhenTimeStands) {
    // With time running, the new position is reached through the step, so nothing is found at x =
    // 5 before it. At time scale 0 no simulated time will pass to carry the body there, so it must
    // be found at once.
    struct Case { float timeScale; bool foundBeforeStep; };
    for (Case c : {Case{1.f, false}, Case{0.f, true}}) {
        GameObject* lift = Box("Lift", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
        Time::timeScale = c.timeScale;
        lift->transform()->SetPosition({5, 0});
        EXPECT_EQ(Physics2D::OverlapPoint({5, 0}) != nullptr, c.foundBeforeStep) << "time scale " << c.timeScale;
        Steps(1);
        EXPECT_NE(Physics2D::OverlapPoint({5, 0}), nullptr);
        // Crossing 5 units in one step must not leave the lift with a velocity of its own.
        EXPECT_EQ(lift->GetComponent<Rigidbody2D>()->velocity(), (Vec2{}));
        scene().Destroy(lift);
        // The time scale is shared by the whole program, so it goes back to 1 before the clean-up
        // step and the next case.
        Time::timeScale = 1;
        Steps(1);
    }
}

TEST_F(BodyTest, TemplatesHaveNoBodiesAndClonesGetTheirOwnWithCopiedFields) {
    GameObject* prefab = e.templates().CreateObject("Crate");
    auto* proto = prefab->AddComponent<Rigidbody2D>();
    proto->SetMass(7);
    proto->SetHeldStill(true);
    prefab->AddComponent<BoxCollider2D>()->SetSize({3, 2});
    EXPECT_FALSE(proto->IsSimulated());

    GameObject* a = scene().Instantiate(*prefab, Vec3{0, 0}, Quat::Identity());
    GameObject* b = scene().Instantiate(*prefab, Vec3{10, 0}, Quat::Identity());
    for (GameObject* clone : {a, b}) {
        auto* rb = clone->GetComponent<Rigidbody2D>();
        ASSERT_TRUE(rb->IsSimulated());
        EXPECT_EQ(rb->mass(), 7.f);
        EXPECT_TRUE(rb->heldStill());
        EXPECT_EQ(clone->GetComponent<BoxCollider2D>()->size(), (Vec2{3, 2}));
    }
    // The copied size of 3 by 2 makes b reach x = 11.5 and y = 1, so this point lies just inside;
    // a box one unit wide would end at 10.5. The point at x = 5 lies between a, which ends at 1.5,
    // and b, which starts at 8.5.
    EXPECT_EQ(Physics2D::OverlapPoint({11.4f, 0.9f}), b->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
}

TEST_F(BodyTest, SceneReloadDropsEveryBodyAndTheNewSceneSimulatesAfresh) {
    e.SetScenes({[](Engine& en) {
        GameObject* hook = en.scene().CreateObject("Hook");
        hook->transform()->SetPosition({0, 5});
        hook->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        GameObject* swing = en.scene().CreateObject("Swing");
        swing->transform()->SetPosition({1, 5});
        swing->AddComponent<Rigidbody2D>();
        swing->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        auto* j = swing->AddComponent<HingeJoint2D>();
        // The anchor is in the swing's own space: (1, 5) plus (-1, 0) is (0, 5), the hook's
        // position, so the arm is one unit long and starts out level.
        j->SetAnchor({-1, 0});
        j->SetConnectedBody(hook->GetComponent<Rigidbody2D>());
    }});
    // The second load replaces a scene whose bodies and joint are in motion, so anything left over
    // from it would show in the start position or the swing.
    for (int load = 0; load < 2; ++load) {
        e.LoadScene(0);
        Steps(1);  // the reload happens at the end of this frame
        GameObject* swing = scene().Find("Swing");
        ASSERT_NE(swing, nullptr);
        EXPECT_EQ(Where(swing), (Vec2{1, 5})) << "load " << load;
        EXPECT_TRUE(swing->GetComponent<HingeJoint2D>()->IsConnected());
        Steps(25);
        // Half a unit below the hook on an arm of length 1 means the swing has turned more than 30
        // degrees down from level.
        EXPECT_LT(Where(swing).y, 4.5f) << "load " << load;
        EXPECT_NEAR(Vec2::Distance(Where(swing), {0, 5}), 1.f, 0.01f);  // still on its hinge
    }
}

// A small world with stacking, a swinging joint and a push, run in an engine of its own.
std::vector<Vec3> RunSmallWorld(int steps) {
    // Called once for each run, so registering the same types again in one process has to be
    // harmless.
    RegisterSceneTypes();
    RegisterPhysicsTypes();
    Engine e;
    e.Add<PhysicsWorld>();
    Scene& s = e.scene();
    auto box = [&](Vec2 at, Vec2 size, RigidbodyType2D type) {
        GameObject* go = s.CreateObject("Box");
        go->transform()->SetPosition(at);
        // The tilt follows from x, so the stacked boxes lean a little more each, from 0 to 4.9
        // degrees, and their contacts are uneven.
        go->transform()->SetEulerAngles({0, 0, at.x * 7});
        go->AddComponent<Rigidbody2D>()->SetBodyType(type);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return go;
    };
    box({0, 0}, {30, 1}, RigidbodyType2D::Static);
    std::vector<GameObject*> moving;
    // Centres 1.1 apart leave gaps of about 0.1 between the unit boxes, so the stack has to fall
    // together; the lowest starts level with the floor's top at 0.5.
    for (int i = 0; i < 8; ++i) moving.push_back(box({0.1f * i, 1.f + 1.1f * i}, {1, 1}, RigidbodyType2D::Dynamic));
    GameObject* pivot = box({6, 6}, {0.2f, 0.2f}, RigidbodyType2D::Static);
    GameObject* arm = box({8, 6}, {4, 0.3f}, RigidbodyType2D::Dynamic);
    auto* hinge = arm->AddComponent<HingeJoint2D>();
    // Half the arm's length of 4, which puts the hinge at its end.
    hinge->SetAnchor({-2, 0});
    hinge->SetConnectedBody(pivot->GetComponent<Rigidbody2D>());
    moving.push_back(arm);
    moving.front()->AddComponent<ConstantForce2D>()->force = {30, 0};
    for (int i = 0; i < steps; ++i) e.Frame(kStep);
    std::vector<Vec3> out;
    // Each body adds two entries, position then angles, so first[0] in the test below is the
    // position of the lowest box.
    for (GameObject* go : moving) {
        out.push_back(go->transform()->position());
        out.push_back(go->transform()->eulerAngles());
    }
    return out;
}

TEST(PhysicsDeterminism, TwoRunsOfTheSameWorldAgreeExactlyAfter500Steps) {
    const auto first = RunSmallWorld(500);
    const auto second = RunSmallWorld(500);
    ASSERT_EQ(first.size(), second.size());
    // Exact equality on purpose: a tolerance would hide small differences that grow as the steps
    // go on.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "value " << i;
    // Two worlds in which nothing moved would agree as well, so the pushed box must have left its
    // start at (0, 1, 0).
    EXPECT_NE(first[0], (Vec3{0, 1, 0}));  // something did move
}

}  // namespace
}  // namespace physics_test
