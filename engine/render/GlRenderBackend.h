#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/GlContext.h"
#include "engine/render/GlGeometry.h"
#include "engine/render/GlMultisampleTarget.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlUiPainter.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
struct DrawItem;
class MeshRenderer;
class SpriteRenderer;

// Draws the world with OpenGL 3.3 core or ES 3.0 into the current context: the sky, then every
// renderer of the frame's list with flat-shaded soft light.
class GlRenderBackend : public RenderBackend {
public:
    GlRenderBackend();

    void DrawFrame(const DrawList& list) override;
    UiPainter& Painter() override { return painter; }

private:
    void DrawSky(const Camera* camera);
    void DrawWorld(const DrawList& list);
    void SetLight(const DrawList& list);
    void Prepare(const DrawItem& item);
    void DrawSprite(const SpriteRenderer& r);
    void DrawMesh(MeshRenderer& r);

    GlContext context;  // first, so that it outlives every GPU object below
    GlProgram program;
    GlGeometry sprites;
    GlUiPainter painter;
    GlMultisampleTarget target{4};
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace engine
