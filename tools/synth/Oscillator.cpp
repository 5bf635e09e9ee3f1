/*
 * Keeps the phase in turns and converts it to radians only when a wave is read.
 */
#include "tools/synth/Oscillator.h"

#include <cmath>
#include <numbers>

#include "tools/synth/SampleBuffer.h"

namespace synth {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

}  // namespace

float Oscillator::Advance(float hertz) {
    float now = phase_;
    phase_ += hertz / SampleBuffer::kRate;
    // Wrapping to one turn keeps the float precise over long sounds.
    phase_ -= std::floor(phase_);
    return now;
}

float Oscillator::Sine(float hertz) { return std::sin(kTau * Advance(hertz)); }

float Oscillator::Triangle(float hertz) {
    float a = kTau * Advance(hertz);
    // At a quarter turn the sum is 1 + 1/9 + 1/25, so the peak is about 0.93.
    return 0.81f * (std::sin(a) - std::sin(3 * a) / 9 + std::sin(5 * a) / 25);
}

}  // namespace synth
