#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/GlGeometry.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlTextCache.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/UiPainter.h"

namespace engine {

class Texture;

// Interface drawing with OpenGL over the whole screen (Input::screenWidth x screenHeight).
// Calls that follow one another on the same texture are gathered and drawn as one; later
// calls still cover earlier ones, since a draw call keeps the order of its triangles.
class GlUiPainter : public UiPainter {
public:
    GlUiPainter();

    void Quad(const UiQuad& q) override;
    void Text(const UiText& t) override;
    // Scissor rectangles: window pixels, like the interface's own.
    void PushClip(const ScreenRect& r) override;
    void PopClip() override;
    // A rectangle shading from bottom to top: the sky behind the world.
    void VerticalGradient(const ScreenRect& r, Color bottom, Color top);
    // Forgets the last frame's clips and unused text.
    void NewFrame();
    // Draws what has been gathered; before any other drawing and at the end of the frame.
    void Flush() override;

private:
    struct Corners {
        ScreenRect rect;    // the rounded rectangle the pieces belong to
        float radius = 0.f;
    };
    void Add(const SpriteQuad& q, Color bottom, Color top, const Corners& corners);
    void Use(Texture* texture);  // the texture of the quads added next
    void DrawLine(const UiText& t, const std::string& line, float top, float lineHeight);
    void ApplyClip() const;

    GlProgram program;
    GlGeometry geometry;
    GlTextCache texts;
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
    Texture* batched = nullptr;     // the texture of the gathered quads
    std::vector<ScreenRect> clips;  // innermost last, each within the one before
};

}  // namespace engine
