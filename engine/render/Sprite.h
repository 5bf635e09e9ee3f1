#pragma once
#include <memory>
#include <string>

#include "engine/math/Vec.h"
#include "engine/scene/Asset.h"

namespace engine {

class Texture;  // GPU side, owned by the OpenGL backend; absent in headless runs

// A picture from assets/sprites/NAME.png, with the sizes layout and slicing need.
class Sprite : public Asset {
public:
    int width = 0, height = 0;      // pixels
    float pixelsPerUnit = 100.f;    // world units = pixels / pixelsPerUnit
    // Slicing border in pixels (left, bottom, right, top) for sliced drawing.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    std::string path;               // the file it came from
    std::shared_ptr<Texture> texture;

    Vec2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

}  // namespace engine
