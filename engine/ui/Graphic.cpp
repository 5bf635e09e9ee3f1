/*
 * Multiplies the element's colour by its tint, channel by channel, alpha included.
 */
#include "engine/ui/Graphic.h"

namespace engine {

Color Graphic::DrawColor() const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

}  // namespace engine
