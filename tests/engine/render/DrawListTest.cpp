/*
 * Checks which renderers DrawList::Gather picks and in what order, and that a RenderSystem with
 * the Null backend still builds a frame. The fixture's camera stands at z = -10, so for the
 * objects here a larger z means farther away. Tests add objects through MeshAt and SpriteAt,
 * change fields on the returned renderer where needed, and compare the names from Order.
 */
#include <gtest/gtest.h>

#include "engine/platform/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullUiPainter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSceneTypes();
        RegisterRenderTypes();
        auto* cam = e.scene().CreateObject("Cam");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
    }
    MeshRenderer* MeshAt(const std::string& name, int queue, float z = 0) {
        auto* go = e.scene().CreateObject(name);
        go->transform()->SetPosition({0, 0, z});
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = Mesh::Builtin("Box");
        r->material.renderQueue = queue;
        return r;
    }
    SpriteRenderer* SpriteAt(const std::string& name, int order, float z = 0) {
        auto* go = e.scene().CreateObject(name);
        go->transform()->SetPosition({0, 0, z});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = picture;
        r->sortingOrder = order;
        return r;
    }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const auto& item : DrawList::Gather(e.scene(), Camera::main()).items)
            names.push_back(item.renderer->gameObject()->name);
        return names;
    }
    Engine e;
    std::shared_ptr<Sprite> picture = std::make_shared<Sprite>();
};

TEST_F(DrawListTest, OpaqueFirstThenTransparentByQueueOrderAndDistance) {
    // Queue decides first, then sorting order, then distance from far to near. The back sprite,
    // glass and front sprite are 12, 11 and 9 away and come in that order. The top sprite is 10
    // away but follows the nearer front sprite because of its order 5, and water comes last with
    // queue 3001. Creation order differs on purpose.
    MeshAt("water", 3001);
    SpriteAt("front sprite", 0, -1);
    MeshAt("box", 2000);
    SpriteAt("back sprite", 0, 2);
    SpriteAt("top sprite", 5, 0);
    MeshAt("glass", 3000, 1);
    MeshAt("ground", 1000);
    EXPECT_EQ(Order(), (std::vector<std::string>{"ground", "box", "back sprite", "glass", "front sprite",
                                                 "top sprite", "water"}));
}

TEST_F(DrawListTest, SkipsWhatCannotBeSeen) {
    // One visible mesh, then four renderers that each fail a single condition.
    MeshAt("shown", 2000);
    MeshAt("no mesh", 2000)->mesh = nullptr;
    SpriteAt("no sprite", 0)->sprite = nullptr;
    MeshAt("disabled", 2000)->SetEnabled(false);
    MeshAt("hidden", 2000)->gameObject()->SetActive(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawListTest, HeadlessSystemDrawsNothingButKeepsTheFrameAndCountsPainterCalls) {
    auto* system = e.Add<RenderSystem>(RenderSystem::Backend::Null);
    EXPECT_FALSE(system->drawsWithGl());
    MeshAt("box", 2000);
    e.Draw();
    EXPECT_EQ(system->lastFrame().items.size(), 1u);
    system->Painter().Quad({});
    system->Painter().Text({});
    system->Painter().Quad({});
    // The cast to a reference throws if the painter has another type, which fails the test. The
    // reference is kept so that the second Draw can be seen to reset the same counters.
    auto& counts = dynamic_cast<NullUiPainter&>(system->Painter());
    EXPECT_EQ(counts.quads, 2);
    EXPECT_EQ(counts.texts, 1);
    e.Draw();
    EXPECT_EQ(counts.quads, 0);  // counted per frame
}

}  // namespace
