#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/GlBatch.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlSpriteAtlas.h"
#include "engine/render/GlTextCache.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/UiPainter.h"

namespace engine {

// Interface drawing with OpenGL over the whole screen (Input::screenWidth x screenHeight).
// The frame's calls are gathered into one buffer and drawn at Flush, a draw call for each run
// of them on the same texture and clip.
class GlUiPainter : public UiPainter {
public:
    explicit GlUiPainter(GlSpriteAtlas& sprites);

    void Quad(const UiQuad& q) override;
    void Text(const UiText& t) override;
    // Scissor rectangles: window pixels, like the interface's own.
    void PushClip(const ScreenRect& r) override;
    void PopClip() override;
    // A rectangle shading from bottom to top: the sky behind the world.
    void VerticalGradient(const ScreenRect& r, Color bottom, Color top);
    // Forgets the last frame's clips and unused text.
    void NewFrame();
    // Draws what has been gathered: at the end of the frame, and before the world when the
    // painter draws the sky.
    void Flush() override;

private:
    struct Corners {
        ScreenRect rect;    // the rounded rectangle the pieces belong to
        float radius = 0.f;
    };
    // A quad of the picture in region, which the quads added next all draw from.
    void Add(const SpriteQuad& q, Color bottom, Color top, const Corners& corners, const AtlasRegion& region);
    void Use(const AtlasRegion& region);
    void DrawLine(const UiText& t, const std::string& line, float top, float lineHeight);
    void ApplyClip(int clip) const;

    GlProgram program;
    GlSpriteAtlas& sprites;
    GlBatch batch;
    GlTextCache texts;
    std::vector<int> clips;            // the open clips, innermost last, as indices into clipRects
    std::vector<ScreenRect> clipRects;  // every clip of the gathered runs, each within its outer one
};

}  // namespace engine
