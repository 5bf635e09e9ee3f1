#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::Paint(UiPainter& painter, const RectTransform::Placement& at) const {
    UiQuad q;
    q.rect = at.rect;
    q.color = DrawColor();
    q.sprite = sprite;
    q.mode = type;
    q.fillAmount = std::clamp(fillAmount, 0.f, 1.f);
    q.cornerRadius = cornerRadius * at.unit.y;
    // One canvas unit is one sprite pixel, so borders scale with the screen like the rest.
    q.spriteScale = at.unit.y;
    painter.Quad(q);
}

}  // namespace engine
