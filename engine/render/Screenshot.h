#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

// Reads back what has been drawn into the current OpenGL window (after Engine::Draw, before
// Window::Present); draws nothing itself.
class Screenshot {
public:
    struct Image {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;  // rows from the top
        // x from the left, y from the bottom, as pointer positions are.
        Color At(int x, int y) const;
    };

    // Empty when there is no OpenGL context (headless runs).
    static Image Read();
    // The picture as a PNG file; false, with a log line, when there is nothing to read or
    // the file cannot be written.
    static bool Write(const std::string& path);
};

}  // namespace engine
