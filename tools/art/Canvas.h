#pragma once
#include <functional>
#include <vector>

#include "tools/art/Color.h"
#include "tools/art/Paint.h"
#include "tools/art/Shape.h"

namespace art {

// An RGBA picture that shapes are composited onto ("over"), kept premultiplied so that
// soft edges and translucent layers blend without dark fringes.
class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {float(width_), float(height_)}; }
    Vec2 Centre() const { return Size() / 2; }

    // Fills `shape` with `paint`. `softness` is the width of the edge ramp in pixels: 1 gives
    // a crisp antialiased edge, larger values a blurred one (shadows, glows).
    void Fill(const Shape& shape, const Paint& paint, float softness = 1);
    // A soft dark copy of `shape` moved by `offset`, under whatever is drawn next.
    void Shadow(const Shape& shape, Vec2 offset, float blur, float opacity);
    // Composites `source` over every pixel, averaging samples x samples points per pixel.
    void Cover(const Paint::Source& source, int samples = 1);
    // Composites `other` over this canvas with its top-left corner at (x, y).
    void Draw(const Canvas& other, int x, int y, float opacity = 1);
    // Keeps only what lies inside `shape` (antialiased).
    void Clip(const Shape& shape);
    // Replaces every pixel's straight colour by `recolour` of it.
    void Recolour(const std::function<Color(Color)>& recolour);

    Color At(int x, int y) const;  // straight colour
    void Set(int x, int y, Color straight);

private:
    void Blend(int x, int y, Color straight, float coverage);

    int width_, height_;
    std::vector<Color> pixels_;  // premultiplied
};

}  // namespace art
