#include "tools/synth/WhiteNoise.h"

namespace synth {

float WhiteNoise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly; 0 gives -1.
    return float(state_ >> 8) / float(1u << 23) - 1.f;
}

}  // namespace synth
