#pragma once
#include <array>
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
// worked out per triangle on the processor (`FlatLight`). Solid meshes (opaque, with an opaque
// picture or none) are drawn first, nearest first and unblended, so that the depth test spares
// shading what they hide; the rest follows in the list's order. The renderers are moved into
// the world on the processor and drawn from one buffer, a draw call for each run of them that
// shares an atlas page and layer. Mesh outlines are smoothed in the shader.
class GlRenderBackend : public RenderBackend {
public:
    GlRenderBackend();

    void DrawFrame(const DrawList& list) override;
    UiPainter& Painter() override { return painter; }
    void EndFrame() override;

private:
    // How a run of the world is drawn: the solid layers with a picture and without, the rest
    // that writes depth, and the transparent. The first three have programs of their own.
    enum Layer : int { kSolidPicture, kSolidColour, kOpaque, kTransparent };
    // A mesh's triangle moved into the world: its corners, their atlas coordinates, its lit
    // colour, and per corner whether the edge facing it is on the outline.
    struct Triangle {
        std::array<Vec3, 3> world;
        std::array<Vec2, 3> uv;
        Color color;
        std::array<bool, 3> outline;
    };

    void DrawSky(const Camera* camera, bool hidden);
    bool Solid(const DrawItem& item);
    bool HasBackdrop(const DrawList& list);
    void DrawWorld(const DrawList& list);
    void Use(Layer layer);
    void AddSprite(const SpriteRenderer& r, const Matrix4& model, const FlatLight* light, Layer layer);
    // A solid mesh is given as kSolidPicture, whether it has a picture or not.
    void AddMesh(const MeshRenderer& r, const Matrix4& model, const Matrix4& viewProjection, const FlatLight* light,
                 Layer layer);
    void AddSolid(const Triangle& t, const std::array<Vec3, 3>& ndc, unsigned texture, Layer front, unsigned bandTexture);
    void AddPart(const Triangle& t, std::initializer_list<Vec3> weights);
    void AddVertex(Vec3 world, float u, float v, Color c, Vec3 corner, Vec3 outline);

    GlContext context;  // first, so that it outlives every GPU object below
    GlProgram programs[kOpaque + 1];
    GlBatch batch;
    GlSpriteAtlas sprites;
    GlUiPainter painter{sprites};
    MeshOutline outline;
    std::vector<Vec3> world, screen;  // a mesh's corners, kept to spare allocations
    bool affine = true;               // the camera is orthographic: screen weights are the world's
};

}  // namespace engine
