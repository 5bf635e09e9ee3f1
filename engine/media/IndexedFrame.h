#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// One picture as palette indices, rows from the top.
struct IndexedFrame {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

}  // namespace engine
