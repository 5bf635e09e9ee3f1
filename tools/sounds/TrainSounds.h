#pragma once
#include "tools/synth/SampleBuffer.h"

namespace sounds {

// The toy train's voice: its two-tone whistle and the clatter of its wheels (a loop).
class TrainSounds {
public:
    static synth::SampleBuffer Whistle();
    static synth::SampleBuffer Move();

private:
    // Low, filtered noise that loops without a seam.
    static synth::SampleBuffer Rumble(float seconds, float hertz, unsigned seed);
    static void Toot(synth::SampleBuffer& b, float start, float length);
    static void Clack(synth::SampleBuffer& b, float start, float level);
};

}  // namespace sounds
