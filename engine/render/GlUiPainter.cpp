/*
 * Turns rectangles, pictures and text into textured quads in one batch and draws them together.
 * Quad, Text and VerticalGradient all end in Add, which names the texture and the innermost clip
 * through Use before it appends four corners. Flush draws the runs in window pixels, with y
 * upwards, and the batch calls back to ApplyClip to set the scissor. Runs know a clip only by its
 * index in clipRects, so that list may be shortened only once the batch is empty.
 */
#include "engine/render/GlUiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Input.h"
#include "engine/render/Font.h"
#include "engine/render/FontLoader.h"
#include "engine/render/GlApi.h"
#include "engine/render/Matrix4.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace engine {

namespace {
// vLocal is the offset from the centre of the rounded rectangle, and vShape holds its half width,
// half height and corner radius, all in pixels.
const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec3 aShape;
uniform mat4 uPixels;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec3 vShape;
void main() {
    gl_Position = uPixels * vec4(aPos, 0.0, 1.0);
    vUv = aUv; vColor = aColor; vLocal = aLocal; vShape = aShape;
}
)";

// Rounded corners by the distance to a rounded box, with one pixel of soft edge.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec3 vShape;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    vec4 c = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)) * vColor;
    float radius = vShape.z;
    if (radius > 0.0) {
        vec2 q = abs(vLocal) - (vShape.xy - vec2(radius));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    outColor = c;
}
)";

// The sizes follow the order in which Add writes and must add up to kFloatsPerVertex: 2 + 2 + 4 +
// 2 + 3 = 13.
const std::vector<int> kLayout = {2, 2, 4, 2, 3};  // position, uv, colour, offset, shape
constexpr size_t kFloatsPerVertex = 13;

// Gives the upper edge of the text block, since y grows upwards and Text works down from there.
// For a rectangle at y 100, 60 high, and a block of 20, that is 160 at the top, 140 in the middle
// and 120 at the bottom.
float VerticalStart(TextAlign a, const ScreenRect& r, float blockHeight) {
    switch (a) {
        case TextAlign::UpperLeft: case TextAlign::UpperCenter: case TextAlign::UpperRight: return r.y + r.h;
        case TextAlign::LowerLeft: case TextAlign::LowerCenter: case TextAlign::LowerRight: return r.y + blockHeight;
        default: return r.y + (r.h + blockHeight) * 0.5f;
    }
}

float HorizontalStart(TextAlign a, const ScreenRect& r, float width) {
    switch (a) {
        case TextAlign::UpperLeft: case TextAlign::MiddleLeft: case TextAlign::LowerLeft: return r.x;
        case TextAlign::UpperRight: case TextAlign::MiddleRight: case TextAlign::LowerRight: return r.x + r.w - width;
        default: return r.x + (r.w - width) * 0.5f;
    }
}
}  // namespace

GlUiPainter::GlUiPainter(GlSpriteAtlas& sprites)
    : program(kVertex, kFragment), sprites(sprites), batch(kLayout, kFloatsPerVertex) {}

void GlUiPainter::NewFrame() {
    // Gathered quads still point at the old clips and at text pages that texts.NewFrame may clear,
    // so they are drawn first.
    Flush();
    texts.NewFrame();
    clips.clear();
    clipRects.clear();
}

void GlUiPainter::Add(const SpriteQuad& q, Color bottom, Color top, const Corners& corners, const AtlasRegion& region) {
    Use(region);
    const uint32_t base = batch.NextVertex();
    const float cx = corners.rect.x + corners.rect.w * 0.5f, cy = corners.rect.y + corners.rect.h * 0.5f;
    const float hx = corners.rect.w * 0.5f, hy = corners.rect.h * 0.5f;
    // A radius beyond half the shorter side would make the corners overlap, so 20 on a 100 by 30
    // rectangle becomes 15.
    const float radius = std::min({corners.radius, hx, hy});
    auto corner = [&](float x, float y, float u, float v, Color c) {
        batch.Vertices().insert(batch.Vertices().end(), {x, y, region.U(u), region.V(v), c.r, c.g, c.b, c.a, x - cx, y - cy, hx, hy, radius});
    };
    corner(q.x0, q.y0, q.u0, q.v0, bottom);
    corner(q.x1, q.y0, q.u1, q.v0, bottom);
    corner(q.x1, q.y1, q.u1, q.v1, top);
    corner(q.x0, q.y1, q.u0, q.v1, top);
    batch.AddIndices({0, 1, 2, 0, 2, 3}, base);
}

void GlUiPainter::Use(const AtlasRegion& region) { batch.Use(region.texture, clips.empty() ? -1 : clips.back()); }

void GlUiPainter::Flush() {
    if (!batch.Empty() && program.ok()) {
        const int w = std::max(1, Input::screenWidth), h = std::max(1, Input::screenHeight);
        glViewport(0, 0, w, h);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        // Alpha has factors of its own: half-opaque over an opaque target gives 0.5 + 1 * 0.5 = 1,
        // where the colour factors would leave 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        program.Use();
        const Matrix4 pixels = Matrix4::Pixels(float(w), float(h));
        program.Set("uPixels", pixels);
        program.Set("uTexture", 0);
        batch.Draw([this](int clip) { ApplyClip(clip); }, pixels);
        ApplyClip(-1);
    }
    batch.Clear();
    // Clips still open go on into the next runs.
    std::vector<ScreenRect> open;
    // Rectangles of closed clips are dropped and the open ones renumbered from the outermost:
    // clips {0, 3} become {0, 1}.
    for (int& c : clips) {
        open.push_back(clipRects[size_t(c)]);
        c = int(open.size()) - 1;
    }
    clipRects = std::move(open);
}

void GlUiPainter::Quad(const UiQuad& q) {
    if (q.color.a <= 0.f) return;  // a fully transparent overlay shows nothing
    const Corners corners{q.rect, q.cornerRadius};
    if (!q.sprite) {
        const float fill = q.mode == ImageMode::Filled ? std::clamp(q.fillAmount, 0.f, 1.f) : 1.f;
        if (fill <= 0.f) return;
        const ScreenRect& r = q.rect;
        // The fill cuts the quad and its u alike, while the corners stay those of the whole
        // rectangle: at 0.3 of 100 pixels the bar ends straight at 30.
        Add({r.x, r.y, r.x + r.w * fill, r.y + r.h, 0, 0, fill, 1}, q.color, q.color, corners, sprites.Of(nullptr));
        return;
    }
    SpriteShape shape;
    shape.rect = q.rect;
    shape.mode = q.mode;
    shape.unitsPerPixel = q.spriteScale;
    shape.fillAmount = q.fillAmount;
    const AtlasRegion region = sprites.Of(q.sprite.get());
    for (const SpriteQuad& piece : SpriteGeometry::Build(*q.sprite, shape)) Add(piece, q.color, q.color, corners, region);
}

void GlUiPainter::VerticalGradient(const ScreenRect& r, Color bottom, Color top) {
    Add({r.x, r.y, r.x + r.w, r.y + r.h, 0, 0, 1, 1}, bottom, top, Corners{r, 0.f}, sprites.Of(nullptr));
}

void GlUiPainter::DrawLine(const UiText& t, const std::string& line, float top, float lineHeight) {
    const Font& font = t.font ? *t.font : *FontLoader::Default();
    const GlTextCache::Line* drawn = texts.Of(font, line, t.fontSize, t.bold);
    if (!drawn) return;
    const float w = float(drawn->width), h = float(drawn->height);
    // Whole pixels keep the glyphs as sharp as SDL_ttf made them.
    const float x = std::round(HorizontalStart(t.align, t.rect, w));
    // Centres the picture in its line, with y as its lower edge: top 160, line height 24 and
    // picture height 20 give 138, leaving 2 pixels above and below.
    const float y = std::round(top - (lineHeight + h) * 0.5f);
    Add({x, y, x + w, y + h, 0, 0, 1, 1}, t.color, t.color, Corners{t.rect, 0.f}, drawn->region);
}

void GlUiPainter::Text(const UiText& t) {
    const auto font = t.font ? t.font : FontLoader::Default();
    // Returning here without a font is what lets DrawLine dereference the default one.
    if (!font || t.text.empty() || t.color.a <= 0.f) return;
    auto measure = [&](const std::string& s) { return font->Measure(s, t.fontSize, t.bold).x; };
    const auto lines = TextLayout::Lines(t.text, t.wrap, t.rect.w, measure);
    const float lineHeight = font->LineHeight(t.fontSize, t.bold);
    float top = VerticalStart(t.align, t.rect, lineHeight * float(lines.size()));
    for (const auto& line : lines) {
        DrawLine(t, TextLayout::WithoutZeroWidth(line), top, lineHeight);
        top -= lineHeight;
    }
}

void GlUiPainter::PushClip(const ScreenRect& r) {
    ScreenRect c = r;
    if (!clips.empty()) {
        const ScreenRect& o = clipRects[size_t(clips.back())];
        // An inner clip is cut to its outer one; rectangles that do not meet give a size of 0,
        // never a negative one.
        const float x0 = std::max(o.x, r.x), y0 = std::max(o.y, r.y);
        const float x1 = std::min(o.x + o.w, r.x + r.w), y1 = std::min(o.y + o.h, r.y + r.h);
        c = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    clipRects.push_back(c);
    clips.push_back(int(clipRects.size()) - 1);
}

void GlUiPainter::PopClip() {
    // The rectangle stays in clipRects, because runs already gathered may still refer to it. A pop
    // with nothing open is ignored.
    if (!clips.empty()) clips.pop_back();
}

void GlUiPainter::ApplyClip(int clip) const {
    if (clip < 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const ScreenRect& c = clipRects[size_t(clip)];
    // Rounding outwards keeps pixels that are only partly covered: x 10.4 with width 5.2 covers 10
    // to 16.
    const int x0 = int(std::floor(c.x)), y0 = int(std::floor(c.y));
    const int x1 = int(std::ceil(c.x + c.w)), y1 = int(std::ceil(c.y + c.h));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

}  // namespace engine
