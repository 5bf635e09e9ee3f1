/*
 * Builds crash and strain noises from filtered noise and sine tones. The private functions each
 * add one layer to the caller's buffer; the public ones create the buffer, stack layers at chosen
 * times and normalize last, so the levels passed along only set the balance within one sound.
 * Seeds are fixed and no two layers share one, so layers do not repeat each other's noise.
 */
#include "tools/sounds/CrashSounds.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/Biquad.h"
#include "tools/synth/Envelope.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/WhiteNoise.h"

namespace sounds {

using synth::Biquad;
using synth::Envelope;
using synth::Oscillator;
using synth::SampleBuffer;
using synth::WhiteNoise;

void CrashSounds::Splash(SampleBuffer& b, float start, float length, float level, unsigned seed) {
    // Noise whose band sinks as the water closes over the impact.
    WhiteNoise noise(seed);
    Biquad band = Biquad::BandPass(1800, 0.9f);
    b.Mix(start, length, [&](float t) {
        // The band slides from 1800 Hz down to 600 Hz, passing 1200 Hz halfway through; min stops
        // it there should t run past length.
        band.Retune(1800 - 1200 * std::min(1.f, t / length));
        return level * band.Process(noise.Next()) * Envelope::Strike(t, 0.012f, length / 4);
    });
}

void CrashSounds::Droplets(SampleBuffer& b, float from, float to, int count, unsigned seed) {
    // Little rising blips: drops falling back and bubbles breaking the surface.
    WhiteNoise pick(seed);
    for (int i = 0; i < count; ++i) {
        // The draws come from one sequence in the order time, pitch, level, so adding or moving a
        // draw changes the later droplets as well. A draw of 0.5 gives a base of 1150 Hz.
        float at = from + (to - from) * pick.Uniform(), base = 700 + 900 * pick.Uniform();
        float level = 0.08f + 0.12f * pick.Uniform();
        Oscillator osc;
        // The pitch climbs by 8 times t: a 1000 Hz drop ends near 1480 Hz after its 0.06 s.
        b.Mix(at, 0.06f, [&](float t) { return level * osc.Sine(base * (1 + 8 * t)) * Envelope::Strike(t, 0.002f, 0.012f); });
    }
}

void CrashSounds::Thud(SampleBuffer& b, float start, float level) {
    Oscillator osc;
    // Falls from 75 Hz to 40 Hz within the first third of a second and then stays there.
    b.Mix(start, 0.5f, [&](float t) { return level * osc.Sine(75 - 35 * std::min(1.f, t * 3)) * Envelope::Strike(t, 0.004f, 0.12f); });
}

void CrashSounds::Crack(SampleBuffer& b, float start, float level, unsigned seed) {
    // A snap of bright noise and the short ring of the wooden member that broke.
    WhiteNoise noise(seed);
    Biquad snap = Biquad::BandPass(2000, 0.8f);
    Oscillator body;
    b.Mix(start, 0.15f, [&](float t) {
        float burst = snap.Process(noise.Next()) * Envelope::Strike(t, 0.0008f, 0.014f);
        return level * (burst + 0.4f * body.Sine(240) * Envelope::Strike(t, 0.001f, 0.04f));
    });
}

SampleBuffer CrashSounds::TrainCrash() {
    SampleBuffer b(1.3f, false);
    Thud(b, 0, 1.0f);
    Splash(b, 0.02f, 1.2f, 1.4f, 41);
    Droplets(b, 0.25f, 1.0f, 9, 42);
    b.Normalize(0.7f);
    return b;
}

SampleBuffer CrashSounds::BridgeCrash() {
    SampleBuffer b(1.45f, false);
    // Pairs of start time and level; the uneven gaps and strengths keep the cracks from sounding
    // like a beat.
    const float cracks[][2] = {{0.0f, 1.0f}, {0.07f, 0.6f}, {0.19f, 0.85f}, {0.33f, 0.5f}, {0.46f, 0.7f}};
    unsigned seed = 60;
    // Uses the seeds 60 to 64; a crack more than two longer list would run into the rumble's 66.
    for (const auto& [at, level] : cracks) Crack(b, at, level, seed++);
    WhiteNoise noise(66);
    Biquad low = Biquad::LowPass(140, 0.9f);
    // Starts at 0.1 s and lasts 1.35 s, which reaches exactly the end of the 1.45 s buffer.
    b.Mix(0.1f, 1.35f, [&](float t) { return 1.6f * low.Process(noise.Next()) * Envelope::Swell(t, 0.12f, 0.2f, 1.0f); });
    Thud(b, 0.5f, 0.6f);
    b.Normalize(0.7f);
    return b;
}

SampleBuffer CrashSounds::BridgeWater() {
    SampleBuffer b(1.0f, false);
    Splash(b, 0, 0.9f, 1.0f, 71);
    Splash(b, 0.12f, 0.7f, 0.5f, 72);
    Droplets(b, 0.2f, 0.85f, 7, 73);
    b.Normalize(0.6f);
    return b;
}

SampleBuffer CrashSounds::Creak() {
    // Stick-slip: a train of little slips whose rate wanders, ringing two wooden resonances.
    SampleBuffer b(0.8f, false);
    WhiteNoise jitter(81);
    Biquad low = Biquad::BandPass(650, 7), high = Biquad::BandPass(1450, 5);
    float phase = 0;
    b.Mix(0, 0.8f, [&](float t) {
        // Slips per second: a climb from 150 to 240 with a slow sway of 25 either way. At t = 0.4
        // that is 150 + 45 + 12, about 207.
        float rate = 150 + 90 * t / 0.8f + 25 * std::sin(t * 17);
        phase += rate * (1 + 0.25f * jitter.Next()) / SampleBuffer::kRate;
        float slip = 0;
        // Taking off 1 instead of resetting to 0 carries the overshoot on (1.003 becomes 0.003),
        // so the slips keep their average rate. A slip is a single sample of 1 that sets both
        // filters ringing.
        if (phase >= 1) phase -= 1, slip = 1;
        float ring = low.Process(slip) + 0.6f * high.Process(slip);
        return ring * Envelope::Swell(t, 0.15f, 0.4f, 0.25f);
    });
    b.Normalize(0.5f);
    return b;
}

SampleBuffer CrashSounds::Crackle() {
    // Small cracks strewn over a second; in a loop, those near the end ring on into the start.
    SampleBuffer b(1.0f, true);
    WhiteNoise pick(91);
    for (int i = 0; i < 26; ++i) {
        // The product of two draws favours quiet cracks: 0.5 and 0.5 give 0.15 + 0.125 = 0.275.
        float at = pick.Uniform(), level = 0.15f + 0.5f * pick.Uniform() * pick.Uniform();
        Crack(b, at, level, 100 + i);
    }
    b.Normalize(0.5f);
    return b;
}

}  // namespace sounds
