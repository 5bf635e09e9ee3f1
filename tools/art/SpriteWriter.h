#pragma once
#include <string>

#include "tools/art/Canvas.h"

namespace art {

// Writes the pictures of one folder: NAME.png, and NAME.json beside a picture that is drawn
// sliced, with the border (left, bottom, right, top) in pixels that keeps its corners whole.
class SpriteWriter {
public:
    struct Border {
        int left, bottom, right, top;
    };

    explicit SpriteWriter(std::string folder);

    void Save(const std::string& name, const Canvas& canvas) const;
    void SaveSliced(const std::string& name, const Canvas& canvas, Border border) const;

private:
    std::string folder_;
};

}  // namespace art
