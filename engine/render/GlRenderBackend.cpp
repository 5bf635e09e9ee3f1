#include "engine/render/GlRenderBackend.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlApi.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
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
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Flat shading: the face normal comes from the screen-space slope of the world position,
// turned towards the viewer. Shadow strength blends a soft wrap-around light (0) into a
// directional one whose far sides sink to the ambient level (1).
const char* kFragment = R"(
in vec3 vWorld;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uViewDirection;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform float uIntensity;
uniform float uShadow;
uniform float uAmbient;
out vec4 outColor;
void main() {
    vec4 c = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)) * uColor;
    if (uLit != 0) {
        vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
        if (dot(n, uViewDirection) > 0.0) n = -n;
        float facing = dot(n, -uLightDirection);
        float diffuse = mix(facing * 0.5 + 0.5, max(facing, 0.0), uShadow);
        vec3 light = vec3(uAmbient) + (1.0 - uAmbient) * diffuse * uIntensity * uLightColor;
        c.rgb *= light;
    }
    outColor = c;
}
)";

const std::vector<int> kLayout = {3, 2};  // position, uv
const Vec3 kDefaultLightDirection = Vec3{0.35f, -0.6f, 0.7f}.Normalized();

Matrix4 ModelOf(const Transform* t) { return Matrix4::TRS(t->position(), t->rotation(), t->lossyScale()); }
}  // namespace

GlRenderBackend::GlRenderBackend() : program(kVertex, kFragment), sprites(kLayout) {}

void GlRenderBackend::DrawSky(const Camera* camera) {
    const int w = std::max(1, Input::screenWidth), h = std::max(1, Input::screenHeight);
    const Color bottom = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
    const Color top = camera && camera->backgroundGradient ? camera->backgroundTopColor : bottom;
    glViewport(0, 0, w, h);
    glDepthMask(GL_TRUE);
    glClearColor(bottom.r, bottom.g, bottom.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!(top == bottom)) {
        painter.VerticalGradient({0, 0, float(w), float(h)}, bottom, top);
        painter.Flush();
    }
}

void GlRenderBackend::SetLight(const DrawList& list) {
    const DirectionalLight* l = list.light;
    program.Set("uLightDirection", l ? l->transform()->forward() : kDefaultLightDirection);
    program.Set("uLightColor", l ? Vec3{l->color.r, l->color.g, l->color.b} : Vec3{1, 1, 1});
    program.Set("uIntensity", l ? l->intensity : 1.f);
    program.Set("uShadow", l ? std::clamp(l->shadowStrength, 0.f, 1.f) : 0.5f);
    program.Set("uAmbient", l ? std::clamp(l->ambient, 0.f, 1.f) : 0.45f);
}

void GlRenderBackend::Prepare(const DrawItem& item) {
    const Material& m = item.renderer->material;
    const bool transparent = m.IsTransparent();
    glDepthMask(transparent ? GL_FALSE : GL_TRUE);
    program.Set("uModel", ModelOf(item.renderer->transform()));
    program.Set("uLit", m.shader == ShaderKind::Unlit ? 0 : 1);
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderBackend::DrawSprite(const SpriteRenderer& r) {
    const Vec2 size = r.DrawnSize();
    SpriteShape shape;
    shape.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    shape.mode = r.drawMode == SpriteDrawMode::Sliced  ? ImageMode::Sliced
                 : r.drawMode == SpriteDrawMode::Tiled ? ImageMode::Tiled
                                                       : ImageMode::Simple;
    shape.unitsPerPixel = 1.f / std::max(1e-6f, r.sprite->pixelsPerUnit);
    shape.flipX = r.flipX;
    shape.flipY = r.flipY;
    vertices.clear();
    indices.clear();
    for (const SpriteQuad& q : SpriteGeometry::Build(*r.sprite, shape)) {
        const auto base = uint32_t(vertices.size() / 5);
        vertices.insert(vertices.end(), {q.x0, q.y0, 0, q.u0, q.v0, q.x1, q.y0, 0, q.u1, q.v0,
                                         q.x1, q.y1, 0, q.u1, q.v1, q.x0, q.y1, 0, q.u0, q.v1});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    program.Set("uColor", r.TintColor());
    glBindTexture(GL_TEXTURE_2D, Texture::Of(*r.sprite)->id());
    sprites.Upload(vertices, indices);
    sprites.Draw();
}

void GlRenderBackend::DrawMesh(MeshRenderer& r) {
    Mesh& mesh = *r.mesh;
    if (!mesh.gpu || !mesh.gpu->IsLive()) {
        std::vector<float> flat;
        for (const MeshVertex& v : mesh.vertices)
            flat.insert(flat.end(), {v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y});
        mesh.gpu = std::make_shared<GlGeometry>(kLayout);
        mesh.gpu->Upload(flat, mesh.indices);
    }
    program.Set("uColor", r.SurfaceColor());
    Texture* t = r.material.mainTexture ? Texture::Of(*r.material.mainTexture) : Texture::White();
    glBindTexture(GL_TEXTURE_2D, t->id());
    mesh.gpu->Draw();
}

void GlRenderBackend::DrawWorld(const DrawList& list) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    program.Set("uTexture", 0);
    program.Set("uViewProjection", list.camera->ViewProjection());
    program.Set("uViewDirection", list.camera->transform()->forward());
    SetLight(list);
    for (const DrawItem& item : list.items) {
        Prepare(item);
        if (item.sprite) DrawSprite(*item.sprite);
        if (item.mesh) DrawMesh(*item.mesh);
    }
    glDepthMask(GL_TRUE);
}

void GlRenderBackend::DrawFrame(const DrawList& list) {
    painter.NewFrame();
    target.Bind(std::max(1, Input::screenWidth), std::max(1, Input::screenHeight));
    DrawSky(list.camera);
    if (list.camera && program.ok()) DrawWorld(list);
    // The interface draws straight onto the window afterwards.
    target.Resolve();
}

}  // namespace engine
