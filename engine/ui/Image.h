#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or a plain colour) filling the element's rectangle.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;  // null: a plain rectangle of the colour
    ImageMode type = ImageMode::Simple;
    float fillAmount = 1.f;    // Filled: the part shown, from the left
    float cornerRadius = 0.f;  // in canvas units

    void Paint(UiPainter& painter, const RectTransform::Placement& at) const override;
};

}  // namespace engine
