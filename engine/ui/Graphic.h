#pragma once
#include "engine/math/Vec.h"
#include "engine/render/UiPainter.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Something an interface element shows: an image or a text. A raycast target takes presses
// within its rectangle, even where it is transparent.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Set by a button's state, multiplied into color when drawn; never saved.
    Color tint{1, 1, 1, 1};

    Color DrawColor() const;
    virtual void Paint(UiPainter& painter, const RectTransform::Placement& at) const = 0;
};

}  // namespace engine
