/*
 * Exercises hinge joints in small scenes stepped at 0.02 s a frame: holding a load, breaking under
 * it, pinning two bodies without moving them, keeping joined bodies from colliding, and losing and
 * regaining a partner. Hang builds the hanging load for the first three tests and leaves both
 * objects in hook and load; the other tests build their own pair of boxes. Force limits are set
 * relative to the load's weight, so mass, gravity and limit have to be read together.
 */
#include "PhysicsFixture.h"
#include "engine/physics/HingeJoint2D.h"

namespace physics_test {
namespace {

class JointTest : public PhysicsTest {
protected:
    // A 2 kg box hanging from a static hook by a hinge at its top edge.
    HingeJoint2D* Hang(float breakForce) {
        hook = Box("Hook", {0, 10}, {0.2f, 0.2f}, RigidbodyType2D::Static);
        // The box is 2 tall, so its top edge is at 9 + 1 = 10, the hook's centre. The anchor {0,
        // 1} names that same point in the load's own space, and the joint starts without a gap to
        // close.
        load = Box("Load", {0, 9}, {1, 2});
        load->GetComponent<Rigidbody2D>()->SetMass(2);
        auto* j = load->AddComponent<HingeJoint2D>();
        j->SetAnchor({0, 1});
        j->SetConnectedBody(hook->GetComponent<Rigidbody2D>());
        j->SetBreakForce(breakForce);
        return j;
    }
    GameObject* hook = nullptr;
    GameObject* load = nullptr;
};

// The 2 kg load pulls with 19.62 N; 1.5 times that (29.43 N) holds it and 0.9 times (17.66 N) does
// not.
constexpr float kWeight = 2 * 9.81f;

TEST_F(JointTest, JointBelowItsBreakForceHoldsForTenSecondsAndReportsNewtons) {
    HingeJoint2D* j = Hang(1.5f * kWeight);
    Steps(500);
    ASSERT_EQ(load->GetComponent<HingeJoint2D>(), j);
    EXPECT_NEAR(j->reactionForce().Length(), kWeight, 0.01f * kWeight);
    EXPECT_NEAR(Where(load).y, 9.f, 0.01f);
}

TEST_F(JointTest, JointBreaksOnTheStepAfterItsForcePassesTheLimitAndIsGoneFromItsObject) {
    HingeJoint2D* j = Hang(1.5f * kWeight);
    // These 0.4 s run under the high limit, so the joint is already carrying the weight when the
    // limit drops below it.
    Steps(20);
    j->SetBreakForce(0.9f * kWeight);
    EXPECT_EQ(load->GetComponent<HingeJoint2D>(), j);  // nothing happens between steps
    const Ref<HingeJoint2D> watch(j);
    bool goneAfterStep = false;
    // The callback runs within the frame, while the removed component still exists, so j can be
    // asked here. Once the frame is over, only the Ref may be asked.
    e.onFixedStep = [&] { goneAfterStep = load->GetComponent<HingeJoint2D>() == nullptr && j->IsRemoved(); };
    Steps(1);
    // The callback uses j, which is destroyed by now, so it must be gone before the 25 steps
    // below.
    e.onFixedStep = nullptr;
    EXPECT_TRUE(goneAfterStep);
    EXPECT_FALSE(watch);  // destroyed with the frame, like any removed component
    Steps(25);  // half a second of free fall: about 1.2 m
    EXPECT_LT(Where(load).y, 8.f);
}

TEST_F(JointTest, UnlimitedJointNeverBreaks) {
    EXPECT_TRUE(HingeJoint2D().breakForce().IsUnlimited());  // the default
    HingeJoint2D* j = Hang(0);
    // This replaces the zero given to Hang before any step has run. The load then grows to 10,000
    // kg, about 98,100 N.
    j->SetBreakForce({});
    load->GetComponent<Rigidbody2D>()->SetMass(1e4f);
    Steps(50);
    EXPECT_EQ(load->GetComponent<HingeJoint2D>(), j);
}

TEST_F(JointTest, ConnectingPinsTheSameWorldPointSoNeitherBodyJumps) {
    // Off-centre anchor, turned and scaled object: both sides must agree on the point.
    GameObject* a = Box("A", {0, 0}, {2, 1});
    a->transform()->SetEulerAngles({0, 0, 30});
    a->transform()->SetLocalScale({2, 1, 1});
    GameObject* b = Box("B", {3, 2}, {1, 1});
    for (GameObject* go : {a, b}) go->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* j = a->AddComponent<HingeJoint2D>();
    j->SetConnectedBody(b->GetComponent<Rigidbody2D>());
    // The anchor is set after the bodies are connected, so the point on b has to follow it. Scaled
    // to (1.4, 0.4) and turned by 30 degrees, it lies near (1.01, 1.05) in the world.
    j->SetAnchor({0.7f, 0.4f});
    Steps(30);
    EXPECT_NEAR(Vec2::Distance(Where(a), {0, 0}), 0.f, 1e-4f);
    EXPECT_NEAR(Vec2::Distance(Where(b), {3, 2}), 0.f, 1e-4f);
}

TEST_F(JointTest, JoinedBodiesDoNotCollideUnlessAskedTo) {
    for (bool collide : {false, true}) {
        GameObject* a = Box("A", {0, 0}, {1, 1});
        // Boxes 1 wide with centres 0.5 apart overlap from the start, so a contact is certain
        // unless the joint suppresses it.
        GameObject* b = Box("B", {0.5f, 0}, {1, 1});
        for (GameObject* go : {a, b}) go->GetComponent<Rigidbody2D>()->SetGravityScale(0);
        auto* log = a->AddComponent<ContactLog>();
        auto* j = a->AddComponent<HingeJoint2D>();
        j->SetEnableCollision(collide);
        j->SetConnectedBody(b->GetComponent<Rigidbody2D>());
        Steps(5);
        EXPECT_EQ(log->lines.size(), collide ? 1u : 0u) << "enableCollision " << collide;
        scene().Destroy(a);
        scene().Destroy(b);
        // A frame clears this pair away before the next round builds its own in the same place.
        Steps(1);
    }
}

TEST_F(JointTest, JointWaitsForABodyOnEitherSideAndReconnectsWhenItReturns) {
    GameObject* a = Box("A", {0, 0}, {1, 1});
    GameObject* b = Box("B", {2, 0}, {1, 1});
    auto* j = a->AddComponent<HingeJoint2D>();
    EXPECT_FALSE(j->IsConnected());  // no connected body yet
    j->SetConnectedBody(b->GetComponent<Rigidbody2D>());
    EXPECT_TRUE(j->IsConnected());
    // No step runs in this test, so IsConnected has to follow the change of state at once.
    b->SetActive(false);
    EXPECT_FALSE(j->IsConnected());
    b->SetActive(true);
    EXPECT_TRUE(j->IsConnected());
    EXPECT_EQ(j->reactionForce(), (Vec2{}));  // no step since
}

}  // namespace
}  // namespace physics_test
