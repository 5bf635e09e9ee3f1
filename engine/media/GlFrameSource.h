#pragma once
#include "engine/media/FrameSource.h"

namespace engine {

// Reads the window's framebuffer back into a pixel buffer after a scaled copy on the graphics
// card, so each frame moves a small picture and the copy to memory happens a frame later,
// when it is long done. A multisampled window is resolved first (a scaled copy cannot read
// one). Needs the current OpenGL context to outlive it.
class GlFrameSource : public FrameSource {
public:
    ~GlFrameSource() override;

    bool Request(int width, int height) override;
    bool Take(std::vector<uint8_t>& rgba) override;
    // Software OpenGL compiles the scaled copy and the read on their first use, which took a
    // frame of 60 to 90 ms as a run started.
    void Warm(int width, int height) override;

private:
    struct Target {
        unsigned framebuffer = 0, colour = 0;
        int width = 0, height = 0;
        void Fit(int w, int h);
        void Release();
    };
    void CopyScaled(int fromWidth, int fromHeight);

    Target resolved, scaled;
    unsigned buffer = 0;
    bool pending = false;
};

}  // namespace engine
