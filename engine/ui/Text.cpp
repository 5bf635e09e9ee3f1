#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/render/FontLoader.h"

namespace engine {

float Text::PixelSize(const RectTransform::Placement& at) const {
    const float unit = at.unit.y;
    if (!bestFit) return fontSize * unit;
    const auto face = font ? font : FontLoader::Default();
    if (!face) return fontSize * unit;
    const float fitted = face->FitSize(text, maxSize * unit, at.rect.w, at.rect.h, wrap, bold);
    return std::max(fitted, minSize * unit);
}

void Text::Paint(UiPainter& painter, const RectTransform::Placement& at) const {
    if (text.empty()) return;
    UiText t;
    t.rect = at.rect;
    t.text = text;
    t.font = font;
    t.fontSize = PixelSize(at);
    t.color = DrawColor();
    t.align = alignment;
    t.bold = bold;
    t.wrap = wrap;
    painter.Text(t);
}

}  // namespace engine
