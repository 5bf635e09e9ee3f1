#pragma once
#include "tools/synth/SampleBuffer.h"

namespace sounds {

// What the bridge and the train do when things go wrong: splashes, breaking wood, creaks.
class CrashSounds {
public:
    static synth::SampleBuffer TrainCrash();   // a car into the water: thud and splash
    static synth::SampleBuffer BridgeCrash();  // wood cracking, then a rumble
    static synth::SampleBuffer BridgeWater();  // bridge parts splashing down
    static synth::SampleBuffer Creak();        // a road bar straining under the train
    static synth::SampleBuffer Crackle();      // a loop of small cracks

private:
    static void Splash(synth::SampleBuffer& b, float start, float length, float level, unsigned seed);
    static void Droplets(synth::SampleBuffer& b, float from, float to, int count, unsigned seed);
    static void Thud(synth::SampleBuffer& b, float start, float level);
    static void Crack(synth::SampleBuffer& b, float start, float level, unsigned seed);
};

}  // namespace sounds
