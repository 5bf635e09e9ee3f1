#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Where recorded frames come from: the window's drawn picture, read back at a reduced size.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    // Starts reading what was just drawn, scaled to width x height; false when nothing can be
    // read. The picture is collected later, so the read need not wait for the graphics card.
    virtual bool Request(int width, int height) = 0;
    // The requested picture as RGBA rows from the bottom; false when none is pending.
    virtual bool Take(std::vector<uint8_t>& rgba) = 0;
    // Reads one picture of this size and lets it go, so that the driver prepares the paths a
    // read takes before frames are recorded; a source with no first-use cost does nothing.
    virtual void Warm(int /*width*/, int /*height*/) {}
};

}  // namespace engine
