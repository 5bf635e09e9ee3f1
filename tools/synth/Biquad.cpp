/*
 * Turns a frequency and q into normalized coefficients, then filters one sample per call from the
 * last two inputs and outputs.
 */
#include "tools/synth/Biquad.h"

#include <cmath>
#include <numbers>

#include "tools/synth/SampleBuffer.h"

namespace synth {

Biquad::Biquad(Kind kind, float hertz, float q) : kind_(kind), q_(q) { Retune(hertz); }

Biquad Biquad::LowPass(float hertz, float q) { return Biquad(Kind::Low, hertz, q); }
Biquad Biquad::BandPass(float hertz, float q) { return Biquad(Kind::Band, hertz, q); }

void Biquad::Retune(float hertz) {
    float w = 2 * std::numbers::pi_v<float> * hertz / SampleBuffer::kRate;
    float cw = std::cos(w), alpha = std::sin(w) / (2 * q_);
    float a0 = 1 + alpha;
    switch (kind_) {
    case Kind::Low:
        b0_ = (1 - cw) / 2, b1_ = 1 - cw, b2_ = (1 - cw) / 2;
        break;
    case Kind::Band:
        b0_ = alpha, b1_ = 0, b2_ = -alpha;
        break;
    }
    // Dividing by a0 here spares Process a division per sample.
    b0_ /= a0, b1_ /= a0, b2_ /= a0;
    a1_ = -2 * cw / a0, a2_ = (1 - alpha) / a0;
}

float Biquad::Process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values must shift first; setting x1_ before x2_ would lose the previous input.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
}

}  // namespace synth
