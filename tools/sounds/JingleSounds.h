#pragma once
#include "tools/synth/SampleBuffer.h"

namespace sounds {

// The two outcome motifs: a bright rising jingle for a passed level, a soft falling one for a loss.
class JingleSounds {
public:
    static synth::SampleBuffer Win();
    static synth::SampleBuffer Lose();
};

}  // namespace sounds
