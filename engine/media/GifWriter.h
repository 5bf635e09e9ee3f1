#pragma once
#include <functional>
#include <string>

#include "engine/media/IndexedFrame.h"

namespace engine {

// Writes frames of the fixed palette as one looping animated GIF. After the first frame each
// one carries only the box that changed, with unchanged pixels transparent, which keeps a
// replay of a mostly still screen small.
class GifWriter {
public:
    // The frames in order, each valid until the call after the next one; null after the last.
    using NextFrame = std::function<const IndexedFrame*()>;

    // Into the open file fd (taken over, flushed to the disk and closed); frames all of one
    // size, each shown for delay hundredths of a second. An empty text, or why the file could
    // not be written (and error gets the errno value of a failed write, else 0).
    static std::string Write(int fd, const NextFrame& next, int delay, int* error = nullptr);
};

}  // namespace engine
