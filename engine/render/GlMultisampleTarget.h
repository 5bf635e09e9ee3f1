#pragma once

namespace engine {

// A multisampled offscreen framebuffer that the world is drawn into and then resolved onto
// the window, so mesh edges are smooth whatever the window's own framebuffer offers (the
// offscreen driver offers no multisampling). Where the window multisamples already, drawing
// goes straight to it.
class GlMultisampleTarget {
public:
    explicit GlMultisampleTarget(int samples) : samples(samples) {}
    ~GlMultisampleTarget();
    GlMultisampleTarget(const GlMultisampleTarget&) = delete;
    GlMultisampleTarget& operator=(const GlMultisampleTarget&) = delete;

    // Draw into the target from now on; false (drawing goes to the window) when the driver
    // has no such framebuffer.
    bool Bind(int width, int height);
    // Copies the picture onto the window's framebuffer and draws there again.
    void Resolve();

private:
    void Make(int width, int height);
    void Release();
    int samples;
    int w = 0, h = 0;
    unsigned framebuffer = 0, colour = 0, depth = 0;
    bool complete = false;
};

}  // namespace engine
