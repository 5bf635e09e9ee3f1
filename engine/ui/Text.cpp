/*
 * Works out a label's size in pixels and passes it on with the text to the painter. PixelSize
 * keeps its best fit in lastFit, which is mutable because painting is const.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/render/FontLoader.h"

namespace engine {

float Text::PixelSize(const RectTransform::Placement& at) const {
    const float unit = at.unit.y;
    if (!bestFit) return fontSize * unit;
    const auto face = font ? font : FontLoader::Default();
    if (!face) return fontSize * unit;
    // The largest size is compared in pixels, so a change of canvas scale also leads to a new fit.
    const Fit asked{face, text, maxSize * unit, at.rect.w, at.rect.h, wrap, bold};
    if (!lastFit.SameAs(asked)) {
        lastFit = asked;
        lastFit.size = face->FitSize(text, asked.maxPixels, asked.width, asked.height, wrap, bold);
    }
    // Applied to the kept result on each call, so minSize need not be part of the comparison: a
    // fit of 8 with a minimum of 10 at unit 1 gives 10.
    return std::max(lastFit.size, minSize * unit);
}

bool Text::Fit::SameAs(const Fit& o) const {
    return face == o.face && text == o.text && maxPixels == o.maxPixels && width == o.width && height == o.height &&
           wrap == o.wrap && bold == o.bold;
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
