#include "engine/render/GlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FlatLight.h"
#include "engine/render/GlApi.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineInset.h"
#include "engine/render/ScreenCoverage.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aCorner;
layout(location = 4) in vec3 aOutline;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec3 vCorner;
flat out vec3 vOutline;
void main() {
    vUv = aUv;
    vColor = aColor;
    vCorner = aCorner;
    vOutline = aOutline;
    gl_Position = uViewProjection * vec4(aPos, 1.0);
}
)";

// The light is in the vertex colour already. Edges on a mesh's outline fade out over the
// pixel their line crosses, by the distance to them in pixels (from the weights of the
// triangle's corners), which smooths them as multisampling would. Solid layers are drawn
// first and unblended, and without a picture they sample none; they never fade (the band
// along their outline is drawn with the rest, after what lies behind it).
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vCorner;
flat in vec3 vOutline;
uniform sampler2D uTexture;
out vec4 outColor;
float Coverage() {
    vec3 pixels = vCorner / max(fwidth(vCorner), vec3(1e-6)) + (1.0 - vOutline) * 1e6;
    return clamp(min(pixels.x, min(pixels.y, pixels.z)) + 0.5, 0.0, 1.0);
}
void main() {
#ifdef PICTURE
    vec4 c = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)) * vColor;
#else
    vec4 c = vColor;
#endif
#ifndef SOLID
    if (vOutline != vec3(0.0)) c.a *= Coverage();
#endif
    outColor = c;
}
)";

std::string FragmentOf(const char* defines) { return std::string(defines) + kFragment; }

// world position, uv, lit colour, corner weights, outline edges (facing each corner)
const std::vector<int> kLayout = {3, 2, 4, 3, 3};
constexpr int kFloatsPerVertex = 15;

Matrix4 ModelOf(const Transform* t) { return Matrix4::TRS(t->position(), t->rotation(), t->lossyScale()); }

Vec3 Apply(const Matrix4& m, Vec3 p) {
    return {m.At(0, 0) * p.x + m.At(0, 1) * p.y + m.At(0, 2) * p.z + m.At(0, 3),
            m.At(1, 0) * p.x + m.At(1, 1) * p.y + m.At(1, 2) * p.z + m.At(1, 3),
            m.At(2, 0) * p.x + m.At(2, 1) * p.y + m.At(2, 2) * p.z + m.At(2, 3)};
}

Texture* TextureOf(const MeshRenderer& r) {
    return r.material.mainTexture ? Texture::Of(*r.material.mainTexture) : Texture::White();
}

// An atlas page holds a picture's pixels and a border, no more; coordinates outside the
// picture need a texture of its own to clamp at its edges.
bool WithinPicture(const Mesh& mesh) {
    for (const MeshVertex& v : mesh.vertices)
        if (v.uv.x < 0.f || v.uv.x > 1.f || v.uv.y < 0.f || v.uv.y > 1.f) return false;
    return true;
}
}  // namespace

GlRenderBackend::GlRenderBackend()
    : programs{{kVertex, FragmentOf("#define PICTURE\n#define SOLID\n").c_str()},
               {kVertex, FragmentOf("#define SOLID\n").c_str()},
               {kVertex, FragmentOf("#define PICTURE\n").c_str()}},
      batch(kLayout, kFloatsPerVertex) {}

void GlRenderBackend::DrawSky(const Camera* camera, bool hidden) {
    const int w = std::max(1, Input::screenWidth), h = std::max(1, Input::screenHeight);
    const Color bottom = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
    const Color top = camera && camera->backgroundGradient ? camera->backgroundTopColor : bottom;
    glViewport(0, 0, w, h);
    glDepthMask(GL_TRUE);
    glClearColor(bottom.r, bottom.g, bottom.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!hidden && !(top == bottom)) {
        painter.VerticalGradient({0, 0, float(w), float(h)}, bottom, top);
        painter.Flush();
    }
}

// Solid: an opaque mesh with an opaque picture, which nothing behind it shows through.
bool GlRenderBackend::Solid(const DrawItem& item) {
    return item.mesh && !item.renderer->material.IsTransparent() && item.mesh->SurfaceColor().a >= 1.f &&
           sprites.Of(item.mesh->material.mainTexture.get()).opaque;
}

// A solid backdrop that fills the screen hides the gradient behind it, whatever comes before
// or after it: the gradient writes no depth.
bool GlRenderBackend::HasBackdrop(const DrawList& list) {
    if (!list.camera) return false;
    const Matrix4 viewProjection = list.camera->ViewProjection();
    for (const DrawItem& item : list.items)
        if (Solid(item) && ScreenCoverage::Covers(*item.mesh->mesh, viewProjection * ModelOf(item.renderer->transform())))
            return true;
    return false;
}

void GlRenderBackend::AddVertex(Vec3 w, float u, float v, Color c, Vec3 corner, Vec3 outline) {
    batch.Vertices().insert(batch.Vertices().end(), {w.x, w.y, w.z, u, v, c.r, c.g, c.b, c.a, corner.x, corner.y,
                                                     corner.z, outline.x, outline.y, outline.z});
}

void GlRenderBackend::AddSprite(const SpriteRenderer& r, const Matrix4& model, const FlatLight* light, Layer layer) {
    const Vec2 size = r.DrawnSize();
    SpriteShape shape;
    shape.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    shape.mode = r.drawMode == SpriteDrawMode::Sliced  ? ImageMode::Sliced
                 : r.drawMode == SpriteDrawMode::Tiled ? ImageMode::Tiled
                                                       : ImageMode::Simple;
    shape.unitsPerPixel = 1.f / std::max(1e-6f, r.sprite->pixelsPerUnit);
    shape.flipX = r.flipX;
    shape.flipY = r.flipY;
    const Color tint = r.TintColor();
    const AtlasRegion a = sprites.Of(r.sprite.get());
    batch.Use(a.texture, layer);
    const ScreenRect& whole = shape.rect;
    auto outer = [](float side, float edge) { return std::fabs(side - edge) < 1e-5f ? 1.f : 0.f; };
    for (const SpriteQuad& q : SpriteGeometry::Build(*r.sprite, shape)) {
        // The sides on the sprite's outline are smoothed, not those between its slices or tiles.
        const float left = outer(q.x0, whole.x), right = outer(q.x1, whole.x + whole.w);
        const float bottom = outer(q.y0, whole.y), top = outer(q.y1, whole.y + whole.h);
        const Vec3 p0 = Apply(model, {q.x0, q.y0, 0}), p1 = Apply(model, {q.x1, q.y0, 0});
        const Vec3 p2 = Apply(model, {q.x1, q.y1, 0}), p3 = Apply(model, {q.x0, q.y1, 0});
        const Color c = light ? light->Lit(tint, p0, p1, p2) : tint;
        const uint32_t base = batch.NextVertex();
        // Corners 0 1 2, then 0 2 3: each triangle's weights and the sides facing its corners.
        AddVertex(p0, a.U(q.u0), a.V(q.v0), c, {1, 0, 0}, {right, 0, bottom});
        AddVertex(p1, a.U(q.u1), a.V(q.v0), c, {0, 1, 0}, {right, 0, bottom});
        AddVertex(p2, a.U(q.u1), a.V(q.v1), c, {0, 0, 1}, {right, 0, bottom});
        AddVertex(p0, a.U(q.u0), a.V(q.v0), c, {1, 0, 0}, {top, left, 0});
        AddVertex(p2, a.U(q.u1), a.V(q.v1), c, {0, 1, 0}, {top, left, 0});
        AddVertex(p3, a.U(q.u0), a.V(q.v1), c, {0, 0, 1}, {top, left, 0});
        batch.AddIndices({0, 1, 2, 3, 4, 5}, base);
    }
}

void GlRenderBackend::AddMesh(const MeshRenderer& r, const Matrix4& model, const Matrix4& viewProjection,
                              const FlatLight* light, Layer layer) {
    const Mesh& mesh = *r.mesh;
    const Color surface = r.SurfaceColor();
    const AtlasRegion a = WithinPicture(mesh) ? sprites.Of(r.material.mainTexture.get()) : AtlasRegion{TextureOf(r)->id()};
    const bool picture = r.material.mainTexture != nullptr;
    world.clear();
    screen.clear();
    for (const MeshVertex& v : mesh.vertices) {
        world.push_back(Apply(model, v.position));
        screen.push_back(viewProjection.MultiplyPoint(world.back()));
    }
    // Each triangle has corners of its own, which carry the weights and its outline edges.
    const auto& edges = outline.Edges(mesh, screen);
    for (size_t t = 0; t < edges.size(); ++t) {
        const uint32_t* corner = &mesh.indices[t * 3];
        Triangle tri;
        for (size_t k = 0; k < 3; ++k) {
            const MeshVertex& v = mesh.vertices[corner[k]];
            tri.world[k] = world[corner[k]];
            tri.uv[k] = {a.U(v.uv.x), a.V(v.uv.y)};
            tri.outline[k] = edges[t][k];
        }
        tri.color = light ? light->Lit(surface, tri.world[0], tri.world[1], tri.world[2]) : surface;
        if (layer == kSolidPicture) {
            const std::array<Vec3, 3> ndc{screen[corner[0]], screen[corner[1]], screen[corner[2]]};
            AddSolid(tri, ndc, picture ? a.texture : 0, picture ? kSolidPicture : kSolidColour, a.texture);
        } else {
            batch.Use(a.texture, layer);
            AddPart(tri, {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}});
        }
    }
}

// The triangle's part at the given corner weights, smoothed along its outline edges.
void GlRenderBackend::AddPart(const Triangle& t, std::initializer_list<Vec3> weights) {
    const uint32_t base = batch.NextVertex();
    const Vec3 outer{t.outline[0] ? 1.f : 0.f, t.outline[1] ? 1.f : 0.f, t.outline[2] ? 1.f : 0.f};
    for (const Vec3& w : weights) {
        const Vec3 p = t.world[0] * w.x + t.world[1] * w.y + t.world[2] * w.z;
        const Vec2 uv = t.uv[0] * w.x + t.uv[1] * w.y + t.uv[2] * w.z;
        AddVertex(p, uv.x, uv.y, t.color, w, outer);
    }
    if (weights.size() == 3)
        batch.AddIndices({0, 1, 2}, base);
    else
        batch.AddIndices({0, 1, 2, 0, 2, 3}, base);
}

// A solid triangle goes to the front but for the band along its outline edges, where it fades
// over what lies behind it: that band is blended in the list's order. A triangle too thin to
// keep a solid part is blended whole, and so is one seen through a perspective camera, whose
// weights on the screen are not those in the world.
void GlRenderBackend::AddSolid(const Triangle& t, const std::array<Vec3, 3>& ndc, unsigned texture, Layer front,
                               unsigned bandTexture) {
    const std::array<Vec3, 3> corners{Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}};
    if (!(t.outline[0] || t.outline[1] || t.outline[2])) {
        batch.Front(true);
        batch.Use(texture, front);
        AddPart(t, {corners[0], corners[1], corners[2]});
        batch.Front(false);
        return;
    }
    std::array<Vec3, 3> inner{};
    const float halfW = 0.5f * float(std::max(1, Input::screenWidth)), halfH = 0.5f * float(std::max(1, Input::screenHeight));
    const std::array<Vec2, 3> pixels{Vec2{ndc[0].x * halfW, ndc[0].y * halfH}, Vec2{ndc[1].x * halfW, ndc[1].y * halfH},
                                     Vec2{ndc[2].x * halfW, ndc[2].y * halfH}};
    if (!affine || !OutlineInset::Inner(pixels, t.outline, inner)) {
        batch.Use(bandTexture, kOpaque);
        AddPart(t, {corners[0], corners[1], corners[2]});
        return;
    }
    batch.Front(true);
    batch.Use(texture, front);
    AddPart(t, {inner[0], inner[1], inner[2]});
    for (bool band : {false, true}) {
        batch.Front(!band);
        batch.Use(band ? bandTexture : texture, band ? kOpaque : front);
        for (size_t k = 0; k < 3; ++k)
            if (t.outline[k] == band) AddPart(t, {corners[(k + 1) % 3], corners[(k + 2) % 3], inner[(k + 2) % 3], inner[(k + 1) % 3]});
    }
}

// Solid layers first, nearest first: drawn in reverse with the strict depth test, the last of
// equal depth in the list still wins, as it would drawn in order. Their outlines' fading
// pixels, everything else that writes depth, then the transparent, are blended in order.
void GlRenderBackend::Use(Layer layer) {
    programs[std::min<size_t>(layer, kOpaque)].Use();
    glDepthFunc(layer < kOpaque ? GL_LESS : GL_LEQUAL);
    glDepthMask(layer == kTransparent ? GL_FALSE : GL_TRUE);
    if (layer < kOpaque)
        glDisable(GL_BLEND);
    else
        glEnable(GL_BLEND);
}

void GlRenderBackend::DrawWorld(const DrawList& list) {
    const Matrix4 viewProjection = list.camera->ViewProjection();
    affine = list.camera->orthographic;
    const FlatLight flat(list.light, list.camera->transform()->forward());
    for (const DrawItem& item : list.items) {
        const Material& m = item.renderer->material;
        const Matrix4 model = ModelOf(item.renderer->transform());
        const FlatLight* lit = m.shader == ShaderKind::Unlit ? nullptr : &flat;
        const Layer layer = m.IsTransparent() ? kTransparent : Solid(item) ? kSolidPicture : kOpaque;
        if (item.sprite) AddSprite(*item.sprite, model, lit, layer);
        if (item.mesh) AddMesh(*item.mesh, model, viewProjection, lit, layer);
    }
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GlProgram& p : programs) {
        p.Use();
        p.Set("uTexture", 0);
        p.Set("uViewProjection", viewProjection);
    }
    batch.Draw([this](int layer) { Use(Layer(layer)); }, viewProjection);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
}

void GlRenderBackend::DrawFrame(const DrawList& list) {
    painter.NewFrame();
    DrawSky(list.camera, HasBackdrop(list));
    const bool compiled = std::all_of(std::begin(programs), std::end(programs), [](const GlProgram& p) { return p.ok(); });
    if (list.camera && compiled) DrawWorld(list);
}

void GlRenderBackend::EndFrame() {
    // A hidden window (screenshots, drawn scenarios) is never swapped, and without a swap the
    // driver keeps queueing every frame's work; a shown one is flushed by its swap.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window || (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN)) glFinish();
}

}  // namespace engine
