#pragma once
#include "tools/art/Canvas.h"

namespace sprites {

// A side view of the bright toy locomotive (and an optional wagon behind it), facing +x.
class ToyTrain {
public:
    // `rail` is the point under the front wheel's rim; `size` the height of the chimney top.
    static void Draw(art::Canvas& c, art::Vec2 rail, float size, bool wagon);

private:
    static void Wheels(art::Canvas& c, art::Vec2 rail, float size, std::initializer_list<float> at);
    static void Wagon(art::Canvas& c, art::Vec2 rail, float size);
};

}  // namespace sprites
