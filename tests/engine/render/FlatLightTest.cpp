#include <gtest/gtest.h>

#include "engine/platform/Engine.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/FlatLight.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// The camera looks along +z and the light shines along +z (into the screen), white, at full
// intensity with ambient 0.4: a face towards the viewer gets full light whichever way its
// corners wind; a face seen edge on to the light gets the ambient and the wrap-around share.
TEST(FlatLight, LightsAFaceByItsNormalTurnedTowardsTheViewer) {
    RegisterSceneTypes();
    RegisterRenderTypes();
    Engine e;
    auto* sun = e.scene().CreateObject("Sun")->AddComponent<DirectionalLight>();
    sun->color = {1, 1, 1, 1};
    sun->ambient = 0.4f;
    const Vec3 view{0, 0, 1};
    const Color surface{0.5f, 1.f, 0.25f, 0.7f};
    struct Case {
        const char* what;
        float shadow;
        Vec3 a, b, c;
        float light;
    };
    const Case cases[] = {
        {"facing, wound one way", 1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1.f},
        {"facing, wound the other way", 1, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 1.f},
        {"facing, soft light", 0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1.f},
        {"edge on, hard light", 1, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0.4f},
        {"edge on, soft light", 0, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0.4f + 0.6f * 0.5f},
        {"edge on, half and half", 0.5f, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 0.4f + 0.6f * 0.25f},
        {"no area: lit as facing", 1, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, 1.f},
    };
    for (const Case& k : cases) {
        sun->shadowStrength = k.shadow;
        const Color lit = FlatLight(sun, view).Lit(surface, k.a, k.b, k.c);
        EXPECT_NEAR(lit.r, 0.5f * k.light, 1e-5f) << k.what;
        EXPECT_NEAR(lit.g, 1.f * k.light, 1e-5f) << k.what;
        EXPECT_NEAR(lit.b, 0.25f * k.light, 1e-5f) << k.what;
        EXPECT_EQ(lit.a, surface.a) << k.what;
    }
}

}  // namespace
