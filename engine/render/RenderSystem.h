#pragma once
#include <memory>

#include "engine/platform/Subsystem.h"
#include "engine/render/DrawList.h"

namespace engine {

class RenderBackend;
class UiPainter;

// Draws the scene through the main camera at the end of each frame. The interface toolkit
// draws its canvases with Painter() from its own subsystem's Draw, added after this one.
class RenderSystem : public Subsystem {
public:
    enum class Backend { Null, OpenGL };

    // OpenGL needs a current context (Window::Open); without one this throws. The
    // system must go before the window does.
    explicit RenderSystem(Backend backend);
    ~RenderSystem() override;

    UiPainter& Painter();
    // Every GPU object made again in the current context (one the browser gave back empty).
    void Remake();
    bool drawsWithGl() const { return withGl; }
    // What the last Draw drew, in drawing order.
    const DrawList& lastFrame() const { return frame; }

    void Draw() override;
    void DrawFinished() override;
    void SceneUnloading() override { frame = {}; }

private:
    std::unique_ptr<RenderBackend> backend;
    DrawList frame;
    bool withGl;
};

}  // namespace engine
