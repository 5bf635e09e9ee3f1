#include "tools/art/SpriteWriter.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tools/art/PngFile.h"

namespace art {

SpriteWriter::SpriteWriter(std::string folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void SpriteWriter::Save(const std::string& name, const Canvas& canvas) const {
    PngFile::Save(canvas, folder_ + "/" + name + ".png");
}

void SpriteWriter::SaveSliced(const std::string& name, const Canvas& canvas, Border border) const {
    Save(name, canvas);
    std::ofstream json(folder_ + "/" + name + ".json");
    json << "{\"pixelsPerUnit\": 100, \"border\": [" << border.left << ", " << border.bottom << ", "
         << border.right << ", " << border.top << "]}\n";
    if (!json) throw std::runtime_error("cannot write " + folder_ + "/" + name + ".json");
}

}  // namespace art
