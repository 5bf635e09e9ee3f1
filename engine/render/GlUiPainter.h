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

// Interface drawing with OpenGL over the whole screen (Input::screenWidth x screenHeight),
// each call drawn at once, so later calls cover earlier ones.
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

private:
    struct Corners {
        ScreenRect rect;    // the rounded rectangle the pieces belong to
        float radius = 0.f;
    };
    void Add(const SpriteQuad& q, Color bottom, Color top, const Corners& corners);
    void Submit(Texture* texture);
    void DrawLine(const UiText& t, const std::string& line, float top, float lineHeight);
    void ApplyClip() const;

    GlProgram program;
    GlGeometry geometry;
    GlTextCache texts;
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
    std::vector<ScreenRect> clips;  // innermost last, each within the one before
};

}  // namespace engine
