#pragma once
#include <functional>
#include <vector>

namespace synth {

// A mono sound being built, in floats at 22050 samples per second. A looping buffer wraps
// what is written past its end round to its start, so a loop's tails flow into its head.
class SampleBuffer {
public:
    static constexpr int kRate = 22050;

    SampleBuffer(float seconds, bool looping);

    int Size() const { return int(samples_.size()); }
    float Seconds() const { return float(Size()) / kRate; }
    bool Looping() const { return looping_; }
    float operator[](int i) const { return samples_[std::size_t(i)]; }

    // Adds voice(t) for t from 0 to `length` seconds, starting at `start` seconds.
    void Mix(float start, float length, const std::function<float(float)>& voice);
    // Adds `other`, sample by sample from the start, scaled by `gain`.
    void Mix(const SampleBuffer& other, float gain);
    // Replaces every sample s by filter(s). For a loop the filter runs over it twice and the
    // second pass is kept, so the filter's memory at the seam is that of a loop played on.
    void Filter(const std::function<float(float)>& filter);
    // Fades the last `seconds` out to silence, so a one-shot never ends in a click.
    void FadeOut(float seconds);
    // Scales so the loudest sample is `peak`.
    void Normalize(float peak);

private:
    void Put(long index, float value);

    std::vector<float> samples_;
    bool looping_;
};

}  // namespace synth
