// Draws a small scene into a real OpenGL context with no display (SDL_VIDEODRIVER=offscreen,
// Mesa) and reads the picture back. No context here is a failure, not a skip.
#include <unistd.h>

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "engine/platform/AssetPaths.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiPainter.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// A round badge with a ring, written where the sprite loader will find it.
void WriteBadge(const std::filesystem::path& root) {
    // The folder must exist before the picture is saved, because IMG_SavePNG opens a file and
    // makes no directories. An existing folder is accepted, so the next test of the same process
    // can write here again.
    std::filesystem::create_directories(root / "sprites");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The pixels run from 0 to 63, so their middle is 31.5 and the disc lies evenly in the
            // picture.
            const float d = std::hypot(float(x) - 31.5f, float(y) - 31.5f);
            // Alpha is full up to 29 pixels from the middle and falls to nothing at 30, giving the
            // disc a soft rim: at 29.5 pixels it is 127.
            const auto a = Uint8(255.f * std::clamp(30.f - d, 0.f, 1.f));
            // The near-white ring starts 22 pixels out. The middle stays blue, which the picture
            // test relies on when it samples the badge's centre.
            const bool ring = d > 22 && d < 30;
            px[y * 64 + x] = SDL_MapRGBA(s->format, ring ? 250 : 60, ring ? 250 : 120, ring ? 250 : 220, a);
        }
    IMG_SavePNG(s, (root / "sprites" / "badge.png").c_str());
    SDL_FreeSurface(s);
}

// A screen size in pixels. The tests below run once for each size listed at the end.
struct Size {
    int w, h;
};

// The fixture gives a test its own sprite folder, window and engine, and undoes the changes it
// made to the process-wide asset root and sprite cache. A test loads the scene, draws it, adds its
// own quads or text through the painter if it has any, and then reads the picture.
class OffscreenRender : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        // The process id keeps test programs that run side by side from writing into each other's
        // folders.
        root = std::filesystem::path(::testing::TempDir()) / ("trestle-render-assets-" + std::to_string(::getpid()));
        WriteBadge(root);
        previousRoot = AssetPaths::Root();
        AssetPaths::SetRoot(root.string());
        // Loaded sprites are kept by name, so the cache is emptied once the root has changed; a
        // badge from an earlier test would otherwise be handed out again.
        SpriteLoader::Clear();
        RegisterSceneTypes();
        RegisterRenderTypes();
        WindowOptions options;
        options.width = GetParam().w;
        options.height = GetParam().h;
        options.offscreen = true;
        // A failed assertion here ends SetUp and the test body is not run, but TearDown still is,
        // with the engine pointer still null.
        ASSERT_TRUE(window.Open(options)) << "no OpenGL offscreen: " << SDL_GetError();
        // The window is opened first so that an OpenGL context exists by the time the render
        // system is added.
        engine = std::make_unique<Engine>();
        ASSERT_EQ(Input::screenWidth, GetParam().w);  // the window keeps the screen size
        ASSERT_EQ(Input::screenHeight, GetParam().h);
        render = engine->Add<RenderSystem>(RenderSystem::Backend::OpenGL);
    }
    void TearDown() override {
        // The engine goes before the window, so that whatever it releases while being destroyed
        // still has its OpenGL context.
        engine.reset();
        window.Close();
        SpriteLoader::Clear();
        AssetPaths::SetRoot(previousRoot);
    }

    void BuildScene(Scene& s) {
        auto* cam = s.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        // The camera stands at z -10 and looks along +z, so of two objects the one with the
        // smaller z is in front.
        cam->transform()->SetPosition({0, 0, -10});
        auto* c = cam->AddComponent<Camera>();
        // Half the height of the view: 10 units fill the screen from bottom to top, which makes a
        // unit 72 pixels on a screen 720 high.
        c->orthographicSize = 5;
        c->backgroundGradient = true;
        c->backgroundColor = {0.80f, 0.90f, 0.97f, 1};
        c->backgroundTopColor = {0.36f, 0.62f, 0.90f, 1};

        auto* sun = s.CreateObject("Sun");
        sun->transform()->SetRotation(Quat::Euler(30, -20, 0));
        sun->AddComponent<DirectionalLight>()->shadowStrength = 1;

        box = s.CreateObject("Box");
        // Turned about two axes so that several faces show, each at its own angle to the sun. The
        // count of colours round the box's centre depends on this.
        box->transform()->SetPositionAndRotation({3, -0.5f, 0}, Quat::Euler(-25, 35, 0));
        box->transform()->SetLocalScale({2.5f, 2.5f, 2.5f});
        auto* m = box->AddComponent<MeshRenderer>();
        m->mesh = Mesh::Builtin("Box");
        m->material.color = {0.95f, 0.55f, 0.20f, 1};

        auto* badge = s.CreateObject("Badge");
        badge->transform()->SetPosition({-3.5f, 0, 0});
        auto* sr = badge->AddComponent<SpriteRenderer>();
        sr->sprite = SpriteLoader::Load("badge");
        // A failure here leaves BuildScene only. The caller goes on, and the test is marked as
        // failed.
        ASSERT_TRUE(sr->sprite);
        // At 24 pixels a unit the disc's radius of 30 pixels becomes 1.25 units, an eighth of the
        // view's height. The setting is made on the sprite the loader handed out, and TearDown
        // clears the loader afterwards.
        sr->sprite->pixelsPerUnit = 24;
    }

    // The interface, in pixels: a caption and a rounded button with its label.
    void DrawInterface() {
        // Sizes follow the screen's height, so text and button keep their proportions on both
        // screen shapes.
        const float H = float(Input::screenHeight), W = float(Input::screenWidth);
        UiText caption;
        // Cyrillic and Turkish capitals take the text path beyond plain ASCII.
        caption.text = "Уровень 3 · BÖLÜM İLERİ";
        caption.rect = textRect = {W * 0.05f, H * 0.82f, W * 0.9f, H * 0.12f};
        caption.fontSize = H * 0.07f;
        caption.color = {0.10f, 0.14f, 0.22f, 1};
        caption.bold = true;
        render->Painter().Text(caption);

        UiQuad button;
        // Centred across the screen: at 1280 x 720 the button is 288 wide and starts at 640 - 144
        // = 496, so it ends at 784.
        button.rect = {W * 0.5f - H * 0.2f, H * 0.05f, H * 0.4f, H * 0.13f};
        button.color = {0.18f, 0.55f, 0.30f, 1};
        button.cornerRadius = H * 0.05f;
        render->Painter().Quad(button);
        UiText label;
        label.text = "PLAY";
        label.rect = button.rect;
        label.fontSize = H * 0.06f;
        label.color = {1, 1, 1, 1};
        label.bold = true;
        render->Painter().Text(label);
    }

    // Counts the different colours in a rectangle whose right and upper limits are left out. A
    // flat area gives 1, so a result above 2 means that something with shades or edges was drawn
    // there. The rectangle must lie within the picture.
    static size_t ColoursIn(const Screenshot::Image& img, int x0, int y0, int x1, int y1) {
        std::set<uint32_t> seen;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Color c = img.At(x, y);
                // Packs the three channels, cut to 8 bits each, into one number. Alpha is left
                // out, so it cannot make equal colours count twice.
                seen.insert(uint32_t(c.r * 255) << 16 | uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255));
            }
        return seen.size();
    }

    std::filesystem::path root;
    std::string previousRoot;
    Window window;
    std::unique_ptr<Engine> engine;
    RenderSystem* render = nullptr;
    // Null until BuildScene has run, so tests may use it only after the scene is loaded.
    GameObject* box = nullptr;
    // Filled in by DrawInterface, in the same pixel coordinates that the picture is read with.
    ScreenRect textRect;
};

TEST_P(OffscreenRender, SceneWithSpriteLitBoxTextAndButtonShowsInThePicture) {
    const Size size = GetParam();
    engine->SetScenes({[&](Engine& en) { BuildScene(en.scene()); }});
    engine->LoadNow(0);
    engine->Frame(1.0 / 60.0);
    engine->Draw();
    // Comes after the scene so that the caption and the button lie on top of it.
    DrawInterface();

    const Screenshot::Image img = Screenshot::Read();
    ASSERT_EQ(img.width, size.w);
    ASSERT_EQ(img.height, size.h);

    // The text: glyphs, their antialiased edges and the sky between them.
    EXPECT_GT(ColoursIn(img, int(textRect.x), int(textRect.y), int(textRect.x + textRect.w),
                        int(textRect.y + textRect.h)), 2u);
    // The box: its lit faces differ from each other and from the sky.
    const Vec3 centre = Camera::main()->WorldToScreenPoint(box->transform()->position());
    // 86 pixels on a screen 720 high, or 1.2 units: the square searched is about as wide as the
    // box, whose sides are 2.5 units.
    const int reach = int(size.h * 0.12f);
    EXPECT_GT(ColoursIn(img, int(centre.x) - reach, int(centre.y) - reach, int(centre.x) + reach,
                        int(centre.y) + reach), 2u);
    const Color boxColour = img.At(int(centre.x), int(centre.y));
    // Light changes how bright the orange is, so red is compared with blue instead of with a fixed
    // value. Unlit, the two are 0.75 apart.
    EXPECT_GT(boxColour.r, boxColour.b + 0.2f) << "orange box expected at the box's centre";
    // The badge's blue middle shows at the sprite's place.
    const Vec3 badge = Camera::main()->WorldToScreenPoint({-3.5f, 0, 0});
    const Color badgeColour = img.At(int(badge.x), int(badge.y));
    EXPECT_GT(badgeColour.b, badgeColour.r + 0.3f);

    const auto file = std::filesystem::path(::testing::TempDir()) /
                      ("trestle-render-" + std::to_string(::getpid()) + "-" + std::to_string(size.w) + "x" + std::to_string(size.h) + ".png");
    ASSERT_TRUE(Screenshot::Write(file.string()));
    SDL_Surface* back = IMG_Load(file.c_str());
    // Has to be fatal, as the lines below read through the pointer.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, size.w);
    EXPECT_EQ(back->h, size.h);
    SDL_FreeSurface(back);
}

TEST_P(OffscreenRender, ClipsHideWhatLiesOutsideTheirIntersection) {
    engine->SetScenes({[&](Engine& en) { BuildScene(en.scene()); }});
    engine->LoadNow(0);
    // The scene is drawn before any clip is pushed, since drawing a frame drops the clips that are
    // open.
    engine->Draw();
    UiPainter& p = render->Painter();
    UiQuad red;
    red.rect = {0, 0, float(Input::screenWidth), float(Input::screenHeight)};
    red.color = {1, 0, 0, 1};
    p.PushClip({100, 100, 300, 200});
    p.PushClip({200, 50, 400, 100});  // together: x 200..400, y 100..150
    p.Quad(red);
    // Both clips are popped before the flush, so what counts is the clips open when the quad was
    // added, not those open when it is drawn.
    p.PopClip();
    p.PopClip();
    p.Flush();
    auto isRed = [](const Screenshot::Image& img, int x, int y) {
        const Color c = img.At(x, y);
        return c.r > 0.95f && c.g < 0.05f && c.b < 0.05f;
    };
    const Screenshot::Image img = Screenshot::Read();
    // This point and the next lie one pixel inside two opposite corners of the shared area, so a
    // clip that is off by a few pixels on any side is noticed.
    EXPECT_TRUE(isRed(img, 201, 101));
    EXPECT_TRUE(isRed(img, 399, 149));
    EXPECT_FALSE(isRed(img, 150, 120));  // inside the first clip only
    EXPECT_FALSE(isRed(img, 300, 60));   // inside the second only
    EXPECT_FALSE(isRed(img, 300, 160));
    // A clip left open does not outlive its frame.
    p.PushClip({0, 0, 10, 10});
    engine->Draw();
    p.Quad(red);
    p.Flush();  // the painter gathers quads until the end of a frame, or until asked
    const Screenshot::Image next = Screenshot::Read();
    // The first point lies inside the leftover 10 x 10 clip and the second far outside it. Red at
    // both shows that the clip is gone.
    EXPECT_TRUE(isRed(next, 0, 0));
    EXPECT_TRUE(isRed(next, 600, 500));
}

// Solid meshes are drawn unblended and first, and only a band along their outline is blended:
// no seam between the two may show what lies behind, the fade stays at the edge, and the
// badge in front, drawn before the plate in the list, shows the plate round its disc.
TEST_P(OffscreenRender, SolidMeshIsWholeInsideAndFadesOnlyAlongItsOutline) {
    engine->SetScenes({[&](Engine& en) {
        BuildScene(en.scene());
        // The box stands in front of the plate and would cover part of it with another colour,
        // which would count as a hole.
        box->SetActive(false);
        auto* plate = en.scene().CreateObject("Plate");
        // The plate lies at z 1, behind the badge at z 0. The turn of 23 degrees keeps its sides
        // from running along pixel rows or columns, so they cross pixels at many different
        // offsets.
        plate->transform()->SetPositionAndRotation({0.3f, 0.2f, 1}, Quat::Euler(0, 0, 23));
        plate->transform()->SetLocalScale({5.5f, 4.f, 1});
        auto* m = plate->AddComponent<MeshRenderer>();
        m->mesh = Mesh::Builtin("Quad");
        // Without lighting the plate keeps exactly its material colour, so its pixels can be
        // recognised by value.
        m->material.shader = ShaderKind::Unlit;
        m->material.color = {0.90f, 0.20f, 0.30f, 1};
    }});
    engine->LoadNow(0);
    engine->Draw();
    const Screenshot::Image img = Screenshot::Read();
    Vec3 corner[4];
    // The corners go round the quad in order, because the distance below takes each pair of
    // neighbours as one side.
    const Vec3 local[4] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    const Transform* t = engine->scene().Find("Plate")->transform();
    for (int k = 0; k < 4; ++k) corner[k] = Camera::main()->WorldToScreenPoint(t->TransformPoint(local[k]));
    // Distance in pixels from a pixel's centre into the quad (negative outside).
    auto inside = [&](int x, int y) {
        float d = 1e9f;
        for (int k = 0; k < 4; ++k) {
            const Vec3 a = corner[k], b = corner[(k + 1) % 4];
            const float ex = b.x - a.x, ey = b.y - a.y;
            // The cross product divided by the side's length is the signed distance from the
            // side's line, and the smallest of the four is the depth inside the quad. The added
            // half moves from the pixel's corner to its centre.
            const float cross = ex * (float(y) + 0.5f - a.y) - ey * (float(x) + 0.5f - a.x);
            d = std::min(d, cross / std::hypot(ex, ey));
        }
        return corner[0].x < corner[1].x ? d : -d;
    };
    const Vec3 badge = Camera::main()->WorldToScreenPoint({-3.5f, 0, 0});
    // 30 / 24 = 1.25 units in a view 10 units high is 0.125 of the height: 90 pixels at 720, and
    // 92 with the margin that keeps the badge's soft rim out of the count.
    const float disc = 0.125f * float(img.height) + 2.f;  // its picture's disc, 30 of 64 pixels at 24 a unit
    int wrongInside = 0, wrongOutside = 0, faded = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            if (std::hypot(float(x) - badge.x, float(y) - badge.y) < disc) continue;
            const Color c = img.At(x, y);
            const bool plate = std::fabs(c.r - 0.90f) < 0.01f && std::fabs(c.g - 0.20f) < 0.01f && std::fabs(c.b - 0.30f) < 0.01f;
            const float d = inside(x, y);
            // Pixels within 1.5 of a side are left out of both strict counts, as the fade may tint
            // them.
            if (d > 1.5f) wrongInside += plate ? 0 : 1;
            if (d < -1.5f) wrongOutside += plate ? 1 : 0;
            // The sky has more blue than red everywhere, so a pixel on the edge that is redder
            // than blue without being the plate's colour is a mixture of the two.
            if (std::fabs(d) < 0.3f && !plate && c.r > c.b) ++faded;
        }
    EXPECT_EQ(wrongInside, 0);
    EXPECT_EQ(wrongOutside, 0);
    // The sides measure 19 units, about 1368 pixels at 720 high, and the band is 0.6 pixels wide.
    // It holds some 820 pixels, so 100 leaves ample room for those the badge hides or the colour
    // test turns down.
    EXPECT_GT(faded, 100) << "the outline is smoothed";
}

INSTANTIATE_TEST_SUITE_P(Sizes, OffscreenRender, ::testing::Values(Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) {
                             // The names may hold only letters, digits and underscores, so the
                             // sizes are joined with an x, as in 1280x720.
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
