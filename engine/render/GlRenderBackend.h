#pragma once
#include <vector>

#include "engine/render/GlBatch.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlSpriteAtlas.h"
#include "engine/render/GlUiPainter.h"
#include "engine/render/Matrix4.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class FlatLight;
struct DrawItem;
class MeshRenderer;
class SpriteRenderer;

// Draws the world with OpenGL 3.3 core or ES 3.0 into the current context: the sky gradient
// (unless a backdrop hides it), then every renderer of the frame's list with flat soft light,
// worked out per triangle on the processor (`FlatLight`); a full-screen solid backdrop waits
// until the solid layers after it are drawn. The renderers are moved into the world on the
// processor and drawn from one buffer, a draw call for each run of them that shares an atlas
// page and depth writing. Mesh outlines are smoothed in the shader.
class GlRenderBackend : public RenderBackend {
public:
    GlRenderBackend();

    void DrawFrame(const DrawList& list) override;
    UiPainter& Painter() override { return painter; }
    void EndFrame() override;

private:
    void DrawSky(const Camera* camera, bool hidden);
    bool Solid(const DrawItem& item);
    int Backdrop(const DrawList& list);
    std::vector<const DrawItem*> DrawOrder(const DrawList& list, int backdrop);
    void DrawWorld(const DrawList& list, int backdrop);
    void AddSprite(const SpriteRenderer& r, const Matrix4& model, const FlatLight* light, int writesDepth);
    void AddMesh(const MeshRenderer& r, const Matrix4& model, const Matrix4& viewProjection, const FlatLight* light,
                 int writesDepth);
    void AddVertex(Vec3 world, float u, float v, Color c, Vec3 corner, Vec3 outline);

    GlContext context;  // first, so that it outlives every GPU object below
    GlProgram program;
    GlBatch batch;
    GlSpriteAtlas sprites;
    GlUiPainter painter{sprites};
    MeshOutline outline;
    std::vector<Vec3> world, screen;  // a mesh's corners, kept to spare allocations
};

}  // namespace engine
