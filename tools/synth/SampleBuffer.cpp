/*
 * Builds a sound by adding voices into a fixed-length array, then reshapes that array in place.
 * Both Mix forms write through Put, which decides whether an index outside the buffer wraps or is
 * dropped.
 */
#include "tools/synth/SampleBuffer.h"

#include <algorithm>
#include <cmath>

namespace synth {

SampleBuffer::SampleBuffer(float seconds, bool looping)
    : samples_(std::size_t(std::lround(seconds * kRate)), 0.f), looping_(looping) {}

void SampleBuffer::Put(long index, float value) {
    long n = long(samples_.size());
    // The remainder keeps the sign of index, hence the added n: with n = 100, -1 stays -1 and then
    // becomes 99.
    if (looping_) index = ((index % n) + n) % n;
    if (index >= 0 && index < n) samples_[std::size_t(index)] += value;
}

void SampleBuffer::Mix(float start, float length, const std::function<float(float)>& voice) {
    long first = std::lround(start * kRate), count = std::lround(length * kRate);
    for (long i = 0; i < count; ++i) Put(first + i, voice(float(i) / kRate));
}

void SampleBuffer::Mix(const SampleBuffer& other, float gain) {
    for (int i = 0; i < other.Size(); ++i) Put(i, other[i] * gain);
}

void SampleBuffer::Filter(const std::function<float(float)>& filter) {
    // The copy lets the second pass read unfiltered samples again rather than the first pass's
    // output.
    const std::vector<float> input = samples_;
    for (int pass = looping_ ? 2 : 1; pass > 0; --pass)
        for (std::size_t i = 0; i < input.size(); ++i) samples_[i] = filter(input[i]);
}

void SampleBuffer::FadeOut(float seconds) {
    const int count = std::min(Size(), int(std::lround(seconds * kRate)));
    // i counts back from the end, so the last sample is multiplied by 0.
    for (int i = 0; i < count; ++i) samples_[std::size_t(Size() - 1 - i)] *= float(i) / count;
}

void SampleBuffer::Normalize(float peak) {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    // Silence has no peak to scale from, and dividing by it would fail.
    if (loudest <= 0) return;
    for (float& s : samples_) s *= peak / loudest;
}

}  // namespace synth
