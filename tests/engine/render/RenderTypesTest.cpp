/*
 * Checks that render components can be filled from JSON by field name, and that the sprites and
 * meshes they name are found or refused. SetUp registers the types, writes two small pictures and
 * one settings file into a temporary folder, and points the asset root there before emptying the
 * sprite cache. The tests then load sprites directly or send JSON through ReadFields, which looks
 * up the registered fields and lets each one convert its value. No window is opened, so none of
 * this may depend on OpenGL.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/AssetPaths.h"
#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TypeRegistry.h"

using namespace engine;

namespace {

// Stands in for the scene when fields are read: references to objects find nothing, and deferred
// work runs at once because no later loading step would run it.
struct NoRefs : RefResolver {
    GameObject* ResolveObject(const std::string&) override { return nullptr; }
    void Defer(std::function<void()> fixup) override { fixup(); }
};

// Reads each member of j into the registered field of that name, as a scene file would.
void ReadFields(const std::string& type, void* owner, const nlohmann::json& j) {
    const ClassInfo* info = TypeRegistry::Get().FindClass(type);
    // Stops this helper only, before the null pointer is used. The calling test goes on with its
    // object unfilled.
    ASSERT_TRUE(info) << type;
    NoRefs refs;
    for (const auto& [name, value] : j.items()) {
        const FieldInfo* f = info->FindField(name);
        ASSERT_TRUE(f) << type << "." << name;
        // A value that is refused throws out of this loop, and members read before it keep their
        // new values.
        f->Read(owner, value, refs);
    }
}

class RenderTypesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRenderTypes();
        root = std::filesystem::path(::testing::TempDir()) / ("trestle-render-types-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "sprites");
        // The pixels stay transparent, as only the size of 48 x 16 matters here.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 48, 16, 32, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(s, (root / "sprites" / "plank.png").c_str());
        // Has no settings file beside it, so it shows the defaults.
        IMG_SavePNG(s, (root / "sprites" / "plain.png").c_str());
        SDL_FreeSurface(s);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before any sprite is loaded.
        std::ofstream(root / "sprites" / "plank.json") << R"({"pixelsPerUnit": 16, "border": [4, 2, 6, 3]})";
        previousRoot = AssetPaths::Root();
        AssetPaths::SetRoot(root.string());
        SpriteLoader::Clear();
    }
    void TearDown() override {
        SpriteLoader::Clear();
        AssetPaths::SetRoot(previousRoot);
    }
    std::filesystem::path root;
    std::string previousRoot;
};

TEST_F(RenderTypesTest, SpritesLoadTheirSizeAndSettingsWithoutAWindow) {
    auto plank = SpriteLoader::Load("plank");
    ASSERT_TRUE(plank);
    EXPECT_EQ(plank->width, 48);
    EXPECT_EQ(plank->height, 16);
    EXPECT_EQ(plank->pixelsPerUnit, 16);
    // 48 / 16 = 3 units wide and 16 / 16 = 1 unit high.
    EXPECT_EQ(plank->WorldSize(), (Vec2{3, 1}));
    // The border list in the file runs left, bottom, right, top.
    EXPECT_EQ((std::vector<float>{plank->borderLeft, plank->borderBottom, plank->borderRight, plank->borderTop}),
              (std::vector<float>{4, 2, 6, 3}));
    // Loading again gives the same object, so components that name one sprite share it.
    EXPECT_EQ(SpriteLoader::Load("plank"), plank);
    EXPECT_EQ(SpriteLoader::Load("plain")->pixelsPerUnit, 100);
    // The loader answers a missing file with null. Refusing the name is left to the field reader,
    // which throws.
    EXPECT_EQ(SpriteLoader::Load("missing"), nullptr);
}

TEST_F(RenderTypesTest, ComponentsReadTheirFieldsByName) {
    SpriteRenderer sprite;
    ReadFields("SpriteRenderer", &sprite, nlohmann::json::parse(R"({
        "sprite": "plank", "size": [4, 0.5], "drawMode": "Tiled", "color": "#ff000080",
        "sortingOrder": 3, "flipX": true, "material": {"shader": "Bar"}})"));
    ASSERT_TRUE(sprite.sprite);
    EXPECT_EQ(sprite.sprite->name, "plank");
    EXPECT_EQ(sprite.size, (Vec2{4, 0.5f}));
    EXPECT_EQ(sprite.drawMode, SpriteDrawMode::Tiled);
    // The last pair of digits is alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.01f);
    EXPECT_EQ(sprite.sortingOrder, 3);
    EXPECT_TRUE(sprite.flipX);
    EXPECT_EQ(sprite.material.shader, ShaderKind::Bar);
    EXPECT_TRUE(sprite.material.IsTransparent());  // sprites blend unless told otherwise

    MeshRenderer mesh;
    ReadFields("MeshRenderer", &mesh, nlohmann::json::parse(R"({
        "mesh": "Cylinder", "material": {"color": [0.2, 0.4, 0.6, 0.5], "mainTexture": "plank", "renderQueue": 3000}})"));
    // Compares pointers, so asking twice for a built-in mesh must give the same one.
    EXPECT_EQ(mesh.mesh, Mesh::Builtin("Cylinder"));
    EXPECT_EQ(mesh.material.renderQueue, 3000);
    EXPECT_EQ(mesh.material.mainTexture, SpriteLoader::Load("plank"));
    EXPECT_EQ(mesh.material.shader, ShaderKind::Lit);

    Camera cam;
    ReadFields("Camera", &cam, nlohmann::json::parse(R"({"orthographicSize": 6.5, "backgroundGradient": true,
        "backgroundTopColor": "#3366cc", "depth": -1})"));
    EXPECT_EQ(cam.orthographicSize, 6.5f);
    EXPECT_TRUE(cam.backgroundGradient);

    Gradient g;
    ReadFields("Gradient", &g, nlohmann::json::parse(R"({"colorKeys": [{"color": "#ff0000", "time": 0},
        {"color": "#00ff00", "time": 1}]})"));
    // Halfway between red at 0 and green at 1, red has dropped to half.
    EXPECT_NEAR(g.Evaluate(0.5f).r, 0.5f, 1e-4f);
}

TEST_F(RenderTypesTest, UnknownAssetNamesAreRefused) {
    MeshRenderer mesh;
    EXPECT_THROW(ReadFields("MeshRenderer", &mesh, nlohmann::json::parse(R"({"mesh": "Teapot"})")), DataError);
    SpriteRenderer sprite;
    EXPECT_THROW(ReadFields("SpriteRenderer", &sprite, nlohmann::json::parse(R"({"sprite": "nowhere"})")), DataError);
}

TEST_F(RenderTypesTest, EveryBuiltinMeshIsWellFormedAndUnitSized) {
    for (const char* name : {"Box", "Cylinder", "Quad", "Plane"}) {
        SCOPED_TRACE(name);
        auto m = Mesh::Builtin(name);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->indices.size() % 3, 0u);
        // An index at or past the vertex count would make drawing read beyond the vertices.
        for (uint32_t i : m->indices) EXPECT_LT(i, m->vertices.size());
    }
    // Unit-sized like the usual primitives, so scale alone sets the size.
    float top = 0;
    for (const auto& v : Mesh::Builtin("Cylinder")->vertices) top = std::max(top, v.position.y);
    EXPECT_EQ(top, 1.f);
    for (const auto& v : Mesh::Builtin("Box")->vertices) EXPECT_EQ(std::abs(v.position.x), 0.5f);
}

}  // namespace
