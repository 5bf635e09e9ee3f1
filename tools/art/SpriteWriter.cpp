/*
 * Stores canvases as PNG files in one folder, some with a JSON settings file of the same name next
 * to them. The constructor creates the folder; both settings variants save the picture first and
 * then hand a ready JSON string to WriteSettings.
 */
#include "tools/art/SpriteWriter.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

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
    WriteSettings(name, "{\"pixelsPerUnit\": 100, \"border\": [" + std::to_string(border.left) + ", " +
                            std::to_string(border.bottom) + ", " + std::to_string(border.right) + ", " +
                            std::to_string(border.top) + "]}");
}

void SpriteWriter::SaveScaled(const std::string& name, const Canvas& canvas, int pixelsPerUnit) const {
    Save(name, canvas);
    WriteSettings(name, "{\"pixelsPerUnit\": " + std::to_string(pixelsPerUnit) + "}");
}

void SpriteWriter::WriteSettings(const std::string& name, const std::string& json) const {
    std::ofstream out(folder_ + "/" + name + ".json");
    out << json << "\n";
    // A failed open leaves the stream in its fail state and turns the output above into a no-op,
    // so this one check covers the open too.
    if (!out) throw std::runtime_error("cannot write " + folder_ + "/" + name + ".json");
}

}  // namespace art
