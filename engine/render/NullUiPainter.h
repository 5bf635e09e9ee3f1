#pragma once
#include "engine/render/UiPainter.h"

namespace engine {

// Headless interface drawing: nothing is drawn, the calls of the current frame are counted.
class NullUiPainter : public UiPainter {
public:
    void Quad(const UiQuad&) override { ++quads; }
    void Text(const UiText&) override { ++texts; }
    void NewFrame() { quads = texts = 0; }

    int quads = 0;
    int texts = 0;
};

}  // namespace engine
