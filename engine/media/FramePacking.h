#pragma once
#include <cstdint>
#include <vector>

#include "engine/media/IndexedFrame.h"

namespace engine {

// A recorded picture packed against the one before it: runs of pixels equal to the picture
// before, to the pixel four to the left or to the pixel four rows up, and literal pixels
// between. The fixed palette's ordered dither repeats every four pixels both ways, so a flat
// area or a gradient is a run too, and a still part of the screen costs next to nothing.
class FramePacking {
public:
    // now against before, a picture of the same size.
    static std::vector<uint8_t> Pack(const IndexedFrame& before, const IndexedFrame& now);
    // Turns the picture the packing was made against, in place, into the packed one; false
    // when the bytes do not fit its size (the picture is then part way between).
    static bool Unpack(const std::vector<uint8_t>& packed, IndexedFrame& picture);
};

}  // namespace engine
