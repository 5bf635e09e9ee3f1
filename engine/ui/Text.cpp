#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

float Text::PixelSize(const RectTransform::Placement& at) const {
    const float unit = at.unit.y;
    if (!bestFit || !font) return fontSize * unit;
    const float fitted = font->FitSize(text, maxSize * unit, at.rect.w, at.rect.h, true);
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
    painter.Text(t);
}

}  // namespace engine
