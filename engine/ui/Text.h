#pragma once
#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A label: UTF-8 text set in the element's rectangle. Sizes are in canvas units.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; color = {0, 0, 0, 1}; }

    std::string text;
    std::shared_ptr<Font> font;  // null: the interface's default face
    float fontSize = 24.f;
    bool bold = false;
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;  // break lines at spaces to fit the width
    // Best fit: the largest size from minSize to maxSize at which the text fits.
    bool bestFit = false;
    float minSize = 10.f;
    float maxSize = 40.f;

    // The size in pixels the text is set at in a rectangle of that placement.
    float PixelSize(const RectTransform::Placement& at) const;
    void Paint(UiPainter& painter, const RectTransform::Placement& at) const override;

private:
    // The last best fit and what it was fitted to: a label is measured again only when
    // its text, face, weight, sizes or rectangle change, not every frame.
    struct Fit {
        std::shared_ptr<Font> face;
        std::string text;
        float maxPixels = -1, width = 0, height = 0;
        bool wrap = false, bold = false;
        float size = 0;
        bool SameAs(const Fit& o) const;
    };
    mutable Fit lastFit;
};

}  // namespace engine
