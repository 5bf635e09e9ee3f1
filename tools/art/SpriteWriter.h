#pragma once
#include <string>

#include "tools/art/Canvas.h"

namespace art {

// Writes the pictures of one folder: NAME.png, and NAME.json beside a picture that is drawn
// sliced, with the border (left, bottom, right, top) in pixels that keeps its corners whole,
// or beside one whose pixels per world unit differ from the usual 100.
class SpriteWriter {
public:
    struct Border {
        int left, bottom, right, top;
    };

    explicit SpriteWriter(std::string folder);

    void Save(const std::string& name, const Canvas& canvas) const;
    void SaveSliced(const std::string& name, const Canvas& canvas, Border border) const;
    void SaveScaled(const std::string& name, const Canvas& canvas, int pixelsPerUnit) const;

private:
    void WriteSettings(const std::string& name, const std::string& json) const;
    std::string folder_;
};

}  // namespace art
