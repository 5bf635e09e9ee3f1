#pragma once
#include <memory>
#include <string>

#include "engine/math/Vec.h"

namespace engine {

class Sprite;
class Font;

// A rectangle on the screen in pixels, origin bottom-left.
struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
};

enum class ImageMode { Simple, Sliced, Tiled, Filled };
enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                       LowerLeft, LowerCenter, LowerRight };

struct UiQuad {
    ScreenRect rect;
    Color color;
    std::shared_ptr<Sprite> sprite;  // null: a plain coloured rectangle
    ImageMode mode = ImageMode::Simple;
    float fillAmount = 1.f;          // Filled: horizontal fill from the left
    float cornerRadius = 0.f;        // pixels; rounded buttons and panels
    float spriteScale = 1.f;         // Sliced/Tiled: pixels per sprite pixel
};

struct UiText {
    ScreenRect rect;
    std::string text;                // UTF-8
    std::shared_ptr<Font> font;      // null: the default face
    float fontSize = 24.f;           // pixels
    Color color{0, 0, 0, 1};
    TextAlign align = TextAlign::MiddleCenter;
    bool bold = false;
    bool wrap = false;               // break lines at spaces to fit rect.w ("\n" always breaks)
};

// Screen-space drawing for the interface, in back-to-front order of the calls. The OpenGL
// backend draws; the null backend only counts.
class UiPainter {
public:
    virtual ~UiPainter() = default;
    virtual void Quad(const UiQuad& q) = 0;
    virtual void Text(const UiText& t) = 0;
    // Until the matching PopClip nothing shows outside the rectangle; nested clips intersect.
    // A painter that cannot clip draws everything.
    virtual void PushClip(const ScreenRect&) {}
    virtual void PopClip() {}
    // A painter may gather calls; this draws what it holds.
    virtual void Flush() {}
};

}  // namespace engine
