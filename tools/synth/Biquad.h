#pragma once

namespace synth {

// A second-order filter (the usual audio-cookbook forms) for shaping noise and tones.
class Biquad {
public:
    static Biquad LowPass(float hertz, float q = 0.707f);
    static Biquad BandPass(float hertz, float q);

    float Process(float x);
    // Moves the centre or corner frequency, keeping the filter's kind, q and memory.
    void Retune(float hertz);

private:
    enum class Kind { Low, Band };
    Biquad(Kind kind, float hertz, float q);

    Kind kind_;
    float q_;
    float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace synth
