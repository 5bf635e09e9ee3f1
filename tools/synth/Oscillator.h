#pragma once

namespace synth {

// A phase that advances one sample per call, so the pitch may glide without clicks.
class Oscillator {
public:
    explicit Oscillator(float phase = 0) : phase_(phase) {}

    float Sine(float hertz);
    // A mellow triangle, made of its first odd harmonics so that it does not alias.
    float Triangle(float hertz);

private:
    float Advance(float hertz);
    float phase_;  // in turns, 0..1
};

}  // namespace synth
