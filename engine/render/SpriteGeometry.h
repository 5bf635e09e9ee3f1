#pragma once
#include <vector>

#include "engine/render/UiPainter.h"

namespace engine {

class Sprite;

// One textured rectangle; v runs up the picture (0 at its bottom row).
struct SpriteQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

// What to cover with a sprite: a rectangle, the mode, and how large one sprite pixel is.
struct SpriteShape {
    ScreenRect rect;
    ImageMode mode = ImageMode::Simple;
    float unitsPerPixel = 1.f;  // Sliced borders and Tiled tiles keep this scale
    float fillAmount = 1.f;     // Filled: the share shown, from the left
    bool flipX = false;
    bool flipY = false;
};

// The rectangles that draw a sprite in one of the image modes. Shared by world sprites
// and interface images, so that both slice and tile alike.
class SpriteGeometry {
public:
    static std::vector<SpriteQuad> Build(const Sprite& sprite, const SpriteShape& shape);

private:
    static std::vector<SpriteQuad> Sliced(const Sprite& sprite, const SpriteShape& shape);
    static std::vector<SpriteQuad> Tiled(const Sprite& sprite, const SpriteShape& shape);
    static void Flip(std::vector<SpriteQuad>& quads, const SpriteShape& shape);
};

}  // namespace engine
