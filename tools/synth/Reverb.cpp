/*
 * Feeds each sample at quarter level to the parallel combs, passes their sum through the allpasses
 * in turn and blends the result with the dry input. The lines are circular buffers that remember
 * earlier input, so samples must arrive in order.
 */
#include "tools/synth/Reverb.h"

namespace synth {

// A size of 0..1 maps to a feedback of 0.7..0.98; at 1 or more the echoes would not die away.
Reverb::Reverb(float size, float damping, float wet) : feedback_(0.7f + 0.28f * size), damping_(damping), wet_(wet) {
    // Mutually prime lengths (in samples at 22050 Hz) keep the echoes from lining up.
    for (int length : {557, 617, 691, 743}) combs_.push_back({std::vector<float>(std::size_t(length)), 0, 0});
    for (int length : {277, 109}) allpasses_.push_back({std::vector<float>(std::size_t(length)), 0, 0});
}

float Reverb::Comb(Line& line, float x) {
    // Read before the slot is overwritten, this is the value stored one full line ago.
    float out = line.samples[line.at];
    line.stored = out * (1 - damping_) + line.stored * damping_;
    line.samples[line.at] = x + line.stored * feedback_;
    line.at = (line.at + 1) % line.samples.size();
    return out;
}

float Reverb::Allpass(Line& line, float x) {
    float delayed = line.samples[line.at];
    line.samples[line.at] = x + delayed * 0.5f;
    line.at = (line.at + 1) % line.samples.size();
    return delayed - x * 0.5f;
}

float Reverb::Process(float x) {
    float sum = 0;
    for (Line& c : combs_) sum += Comb(c, x * 0.25f);
    for (Line& a : allpasses_) sum = Allpass(a, sum);
    return x * (1 - wet_) + sum * wet_;
}

}  // namespace synth
