#pragma once

namespace engine {

class DrawList;
class UiPainter;

// Where frames go: the OpenGL backend draws them, the null backend drops them.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Clears to the camera's background and draws the world's renderers in list order.
    virtual void DrawFrame(const DrawList& list) = 0;
    virtual UiPainter& Painter() = 0;
    // The frame's commands are all given: hand them to the driver, which otherwise keeps every
    // frame's work when no window swap follows (screenshots, drawn scenarios).
    virtual void EndFrame() {}
};

}  // namespace engine
