#include "engine/render/GlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FlatLight.h"
#include "engine/render/GlApi.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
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
// triangle's corners), which smooths them as multisampling would.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vCorner;
flat in vec3 vOutline;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    vec4 c = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)) * vColor;
    if (vOutline != vec3(0.0)) {
        vec3 pixels = vCorner / max(fwidth(vCorner), vec3(1e-6)) + (1.0 - vOutline) * 1e6;
        c.a *= clamp(min(pixels.x, min(pixels.y, pixels.z)) + 0.5, 0.0, 1.0);
    }
    outColor = c;
}
)";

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

GlRenderBackend::GlRenderBackend() : program(kVertex, kFragment), batch(kLayout, kFloatsPerVertex) {}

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
int GlRenderBackend::Backdrop(const DrawList& list) {
    if (!list.camera) return -1;
    const Matrix4 viewProjection = list.camera->ViewProjection();
    for (size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (Solid(item) && ScreenCoverage::Covers(*item.mesh->mesh, viewProjection * ModelOf(item.renderer->transform())))
            return int(i);
    }
    return -1;
}

// The backdrop waits until the solid layers after it are drawn, so that the depth test spares
// shading the part of it they hide; it still comes before anything that shows it through.
std::vector<const DrawItem*> GlRenderBackend::DrawOrder(const DrawList& list, int backdrop) {
    std::vector<const DrawItem*> order;
    const DrawItem* waiting = nullptr;
    for (size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (int(i) == backdrop) {
            waiting = &item;
            continue;
        }
        if (waiting && !Solid(item)) {
            order.push_back(waiting);
            waiting = nullptr;
        }
        order.push_back(&item);
    }
    if (waiting) order.push_back(waiting);
    return order;
}

void GlRenderBackend::AddVertex(Vec3 w, float u, float v, Color c, Vec3 corner, Vec3 outline) {
    batch.Vertices().insert(batch.Vertices().end(), {w.x, w.y, w.z, u, v, c.r, c.g, c.b, c.a, corner.x, corner.y,
                                                     corner.z, outline.x, outline.y, outline.z});
}

void GlRenderBackend::AddSprite(const SpriteRenderer& r, const Matrix4& model, const FlatLight* light, int writesDepth) {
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
    batch.Use(a.texture, writesDepth);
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
                              const FlatLight* light, int writesDepth) {
    const Mesh& mesh = *r.mesh;
    const Color surface = r.SurfaceColor();
    const AtlasRegion a = WithinPicture(mesh) ? sprites.Of(r.material.mainTexture.get()) : AtlasRegion{TextureOf(r)->id()};
    batch.Use(a.texture, writesDepth);
    world.clear();
    screen.clear();
    for (const MeshVertex& v : mesh.vertices) {
        world.push_back(Apply(model, v.position));
        screen.push_back(viewProjection.MultiplyPoint(world.back()));
    }
    // Each triangle has corners of its own, which carry the weights and its outline edges.
    const auto& edges = outline.Edges(mesh, screen);
    const Vec3 corners[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (size_t t = 0; t < edges.size(); ++t) {
        const Vec3 outer{edges[t][0] ? 1.f : 0.f, edges[t][1] ? 1.f : 0.f, edges[t][2] ? 1.f : 0.f};
        const uint32_t* corner = &mesh.indices[t * 3];
        const Color c = light ? light->Lit(surface, world[corner[0]], world[corner[1]], world[corner[2]]) : surface;
        const uint32_t base = batch.NextVertex();
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t i = corner[k];
            const MeshVertex& v = mesh.vertices[i];
            AddVertex(world[i], a.U(v.uv.x), a.V(v.uv.y), c, corners[k], outer);
        }
        batch.AddIndices({0, 1, 2}, base);
    }
}

void GlRenderBackend::DrawWorld(const DrawList& list, int backdrop) {
    const Matrix4 viewProjection = list.camera->ViewProjection();
    const FlatLight flat(list.light, list.camera->transform()->forward());
    for (const DrawItem* item : DrawOrder(list, backdrop)) {
        const Material& m = item->renderer->material;
        const Matrix4 model = ModelOf(item->renderer->transform());
        const FlatLight* lit = m.shader == ShaderKind::Unlit ? nullptr : &flat;
        const int writesDepth = m.IsTransparent() ? 0 : 1;
        if (item->sprite) AddSprite(*item->sprite, model, lit, writesDepth);
        if (item->mesh) AddMesh(*item->mesh, model, viewProjection, lit, writesDepth);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    program.Set("uTexture", 0);
    program.Set("uViewProjection", viewProjection);
    batch.Draw([](int writesDepth) { glDepthMask(writesDepth ? GL_TRUE : GL_FALSE); }, viewProjection);
    glDepthMask(GL_TRUE);
}

void GlRenderBackend::DrawFrame(const DrawList& list) {
    painter.NewFrame();
    const int backdrop = Backdrop(list);
    DrawSky(list.camera, backdrop >= 0);
    if (list.camera && program.ok()) DrawWorld(list, backdrop);
}

void GlRenderBackend::EndFrame() {
    // A hidden window (screenshots, drawn scenarios) is never swapped, and without a swap the
    // driver keeps queueing every frame's work; a shown one is flushed by its swap.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window || (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN)) glFinish();
}

}  // namespace engine
