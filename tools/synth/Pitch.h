#pragma once
#include <cmath>

namespace synth {

// Equal-tempered pitch: MIDI note numbers (60 is middle C, 69 is A at 440 Hz) to hertz.
class Pitch {
public:
    static float Hertz(float midi) { return 440.f * std::pow(2.f, (midi - 69) / 12); }
};

}  // namespace synth
