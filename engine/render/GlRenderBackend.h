#pragma once
#include "engine/render/GlBatch.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlMultisampleTarget.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlSpriteAtlas.h"
#include "engine/render/GlUiPainter.h"
#include "engine/render/Matrix4.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
struct DrawItem;
class MeshRenderer;
class SpriteRenderer;

// Draws the world with OpenGL 3.3 core or ES 3.0 into the current context: the sky, then every
// renderer of the frame's list with flat-shaded soft light. The renderers are moved into the
// world on the processor and drawn from one buffer, a draw call for each run of them that
// shares an atlas page and depth writing.
class GlRenderBackend : public RenderBackend {
public:
    GlRenderBackend();

    void DrawFrame(const DrawList& list) override;
    UiPainter& Painter() override { return painter; }

private:
    void DrawSky(const Camera* camera, bool hidden);
    bool SkyHidden(const DrawList& list) const;
    void DrawWorld(const DrawList& list);
    void SetLight(const DrawList& list);
    void AddSprite(const SpriteRenderer& r, const Matrix4& model, float lit, int writesDepth);
    void AddMesh(const MeshRenderer& r, const Matrix4& model, float lit, int writesDepth);
    void AddVertex(const Matrix4& model, Vec3 p, float u, float v, Color c, float lit);

    GlContext context;  // first, so that it outlives every GPU object below
    GlProgram program;
    GlBatch batch;
    GlSpriteAtlas sprites;
    GlUiPainter painter{sprites};
    GlMultisampleTarget target{4};
};

}  // namespace engine
