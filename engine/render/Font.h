#pragma once
#include <string>

#include "engine/math/Vec.h"
#include "engine/scene/Asset.h"

namespace engine {

// A TrueType face (assets/fonts/NAME.ttf, or DejaVu Sans by default). Measuring works in
// headless runs too: it needs SDL_ttf, not a window.
class Font : public Asset {
public:
    std::string path;
    // Size in pixels of a UTF-8 text set at pixelSize on one line.
    Vec2 Measure(const std::string& utf8, float pixelSize, bool bold = false) const;
    // The largest size not above maxSize at which the text fits width x height, wrapping at
    // spaces when wrap is set; for "best fit" labels.
    float FitSize(const std::string& utf8, float maxSize, float width, float height, bool wrap) const;
};

}  // namespace engine
