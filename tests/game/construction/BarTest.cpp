/*
 * Checks how a bar lays itself out between its two ends and how the load on its joints reaches
 * what is drawn. The fixture builds one bar with a sprite, a collider, two hinge joints and a
 * child mesh; the tests then drive it through UpdateCreatingBar or through whole frames. Drawn
 * loads are read back from the renderers' property blocks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../fixtures/GameWorld.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/construction/Bar.h"

using engine::Vec2;
using game::Bar;

namespace {

class Bars : public ::testing::Test {
protected:
    void SetUp() override {
        w.Load([this] {
            engine::GameObject* obj = w.Object("Bar");
            bar = obj->AddComponent<Bar>();
            // The cost per unit of length is negative, so actualCost comes out as a signed amount:
            // length 3 gives -30.
            bar->Cost = -10;
            bar->barSpriteRenderer = obj->AddComponent<engine::SpriteRenderer>();
            bar->barSpriteRenderer->size = {1, 0.32f};
            bar->boxCollider = obj->AddComponent<engine::BoxCollider2D>();
            bar->StartJoint = obj->AddComponent<engine::HingeJoint2D>();
            bar->EndJoint = obj->AddComponent<engine::HingeJoint2D>();
            bar->child_mesh = {w.Object("Deck", obj)->AddComponent<engine::MeshRenderer>()};
        });
    }
    // The time scale is global and outlives the fixture, so the 0.5 set below would otherwise leak
    // into later tests.
    void TearDown() override { engine::Time::timeScale = 1; }

    // Falls back to -1 when the renderer's block has no _Load, so a value never set can be told
    // from a load of 0.
    float Load(const engine::Renderer& r) const {
        engine::MaterialPropertyBlock b;
        r.GetPropertyBlock(b);
        return b.GetFloat("_Load", -1);
    }

    fixtures::GameWorld w;
    Bar* bar = nullptr;
};

TEST_F(Bars, StretchBetweenTheirEnds) {
    struct Case {
        Vec2 to;
        Vec2 middle;
        float angle, length;
    };
    const float root2 = std::sqrt(2.f);
    // The bar starts at the origin, so the middle is half the end. The last case puts both ends on
    // one point, where length and angle must be plain zeros.
    const Case cases[] = {
        {{3, 0}, {1.5f, 0}, 0, 3},        {{-2, 0}, {-1, 0}, 180, 2},  // to the left: +180, not -180
        {{0, 2}, {0, 1}, 90, 2},          {{0, -2}, {0, -1}, -90, 2},
        {{1, 1}, {0.5f, 0.5f}, 45, root2}, {{0, 0}, {0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to (" << c.to.x << ", " << c.to.y << ")");
        bar->UpdateCreatingBar(c.to);
        const engine::Vec3 at = bar->transform()->position();
        EXPECT_FLOAT_EQ(at.x, c.middle.x);
        EXPECT_FLOAT_EQ(at.y, c.middle.y);
        EXPECT_EQ(at.z, 0);
        EXPECT_NEAR(bar->transform()->rotation().ZAngle(), c.angle, 1e-4);
        EXPECT_FLOAT_EQ(bar->barSpriteRenderer->size.x, c.length);
        EXPECT_FLOAT_EQ(bar->barSpriteRenderer->size.y, 0.32f);
        EXPECT_FLOAT_EQ(bar->boxCollider->size().x, c.length);
        EXPECT_FLOAT_EQ(bar->boxCollider->size().y, 0.32f);
        EXPECT_FLOAT_EQ(bar->actualCost, -10 * c.length);
    }
}

TEST_F(Bars, ShowTheirLoadOnlyAtFullSpeedAndKeepABrokenJointsLast) {
    engine::Time::timeScale = 0.5f;
    w.Frames();
    EXPECT_EQ(Load(*bar->barSpriteRenderer), -1);  // nothing computed

    // The start joint broke while carrying 0.7 of its strength; the end joint carries none.
    bar->StartJointCurrentLoad = 0.7f;
    // With the joint gone no new load can be read from it, so the 0.7 stored above has to stay.
    w.scene().RemoveComponentNow(bar->StartJoint.Get());
    engine::Time::timeScale = 1;
    w.Frames();
    EXPECT_FLOAT_EQ(bar->StartJointCurrentLoad, 0.7f);
    EXPECT_FLOAT_EQ(bar->EndJointCurrentLoad, 0);
    EXPECT_FLOAT_EQ(Load(*bar->barSpriteRenderer), 0.7f);
    EXPECT_FLOAT_EQ(Load(*bar->child_mesh[0]), 0.7f);

    // A failed bar has 0 written as its load, which replaces the 0.7 and is not the same as
    // clearing it to -1.
    bar->_fail = true;
    w.Frames();
    EXPECT_EQ(Load(*bar->barSpriteRenderer), 0);
    EXPECT_EQ(Load(*bar->child_mesh[0]), 0);
}

// Headless, a bar still reads its joints' loads but leaves its look alone.
TEST_F(Bars, HeadlessReadTheLoadWithoutColouring) {
    w.engine.SetHeadless(true);
    bar->StartJointCurrentLoad = 0.4f;
    w.scene().RemoveComponentNow(bar->StartJoint.Get());
    w.Frames();
    EXPECT_FLOAT_EQ(bar->StartJointCurrentLoad, 0.4f);
    EXPECT_FLOAT_EQ(bar->EndJointCurrentLoad, 0);
    EXPECT_EQ(Load(*bar->barSpriteRenderer), -1);
    EXPECT_EQ(Load(*bar->child_mesh[0]), -1);
}

}  // namespace
