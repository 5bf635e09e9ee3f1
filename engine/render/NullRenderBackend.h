#pragma once
#include "engine/render/NullUiPainter.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// Headless runs: no OpenGL at all; each frame only resets the painter's counts.
class NullRenderBackend : public RenderBackend {
public:
    void DrawFrame(const DrawList&) override { painter.NewFrame(); }
    UiPainter& Painter() override { return painter; }

private:
    NullUiPainter painter;
};

}  // namespace engine
