#pragma once

namespace synth {

// Loudness shapes over time t in seconds, 0..1.
class Envelope {
public:
    // A quick linear rise over `attack`, then an exponential fall with time constant `decay`.
    static float Strike(float t, float attack, float decay);
    // A smooth rise over `attack`, a hold, and a smooth fall over `release`; 0 after.
    static float Swell(float t, float attack, float hold, float release);
};

}  // namespace synth
