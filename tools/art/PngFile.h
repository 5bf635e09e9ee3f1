#pragma once
#include <string>

#include "tools/art/Canvas.h"

namespace art {

// Reads and writes canvases as 8-bit RGBA PNG files; failures throw std::runtime_error.
class PngFile {
public:
    static void Save(const Canvas& canvas, const std::string& path);
    static Canvas Load(const std::string& path);
};

}  // namespace art
