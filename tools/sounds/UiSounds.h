#pragma once
#include "tools/synth/SampleBuffer.h"

namespace sounds {

// The short, soft taps of the interface and of building.
class UiSounds {
public:
    static synth::SampleBuffer Click();
    static synth::SampleBuffer Back();
    static synth::SampleBuffer TapBuild();
};

}  // namespace sounds
