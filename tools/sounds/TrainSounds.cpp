/*
 * Makes a two-toot whistle and a looping wheel clatter. Toot and Clack add single events to the
 * caller's buffer, while Rumble returns a looping buffer of its own that Move mixes in under the
 * wheels. Both public sounds normalize last, so the levels before that are relative.
 */
#include "tools/sounds/TrainSounds.h"

#include <algorithm>

#include "tools/synth/Biquad.h"
#include "tools/synth/Envelope.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Pitch.h"
#include "tools/synth/WhiteNoise.h"

namespace sounds {

using synth::Biquad;
using synth::Envelope;
using synth::Oscillator;
using synth::Pitch;
using synth::SampleBuffer;
using synth::WhiteNoise;

SampleBuffer TrainSounds::Rumble(float seconds, float hertz, unsigned seed) {
    SampleBuffer rumble(seconds, true);
    WhiteNoise noise(seed);
    rumble.Mix(0, seconds, [&](float) { return noise.Next(); });
    Biquad low = Biquad::LowPass(hertz, 0.8f);
    rumble.Filter([&](float x) { return low.Process(x); });
    return rumble;
}

void TrainSounds::Toot(SampleBuffer& b, float start, float length) {
    // Two pipes sounding a sixth apart, with breath and a slight rise as the air comes in.
    Oscillator low, high, vib;
    // The seed comes from the start time, so the two toots get different breath: 0 s gives 3 and
    // 0.38 s gives 383.
    WhiteNoise air(int(start * 1000) + 3);
    Biquad breath = Biquad::BandPass(1300, 2);
    const float lowHz = Pitch::Hertz(76), highHz = Pitch::Hertz(85);
    b.Mix(start, length, [&](float t) {
        // Starts 3 percent flat and reaches full pitch after 0.06 s; at 0.03 s the factor is
        // 0.985.
        float rise = 1 - 0.03f * std::max(0.f, 1 - t / 0.06f);
        float wobble = 1 + 0.003f * vib.Sine(6);
        float tone = low.Sine(lowHz * rise * wobble) + 0.8f * high.Sine(highHz * rise * wobble);
        float hiss = 0.35f * breath.Process(air.Next());
        // The three times add up to length, so a toot fades out right at its end and must be
        // longer than 0.11 s.
        return (tone + hiss) * Envelope::Swell(t, 0.03f, length - 0.11f, 0.08f);
    });
}

SampleBuffer TrainSounds::Whistle() {
    SampleBuffer b(1.0f, false);
    Toot(b, 0.0f, 0.28f);
    Toot(b, 0.38f, 0.55f);
    b.Normalize(0.55f);
    return b;
}

void TrainSounds::Clack(SampleBuffer& b, float start, float level) {
    // A wheel over a rail joint: a dull thump with a short metallic tick on top.
    Oscillator thump, ring;
    // Seeded by start time as in Toot, so the noise differs from clack to clack.
    WhiteNoise grit(int(start * 1000) + 11);
    Biquad tick = Biquad::BandPass(2600, 3);
    b.Mix(start, 0.2f, [&](float t) {
        // The thump drops from 95 Hz to 65 Hz in the first 0.05 s.
        float body = thump.Sine(95 - 30 * std::min(1.f, t * 20)) * Envelope::Strike(t, 0.002f, 0.035f);
        float metal = 0.25f * ring.Sine(1150) * Envelope::Strike(t, 0.001f, 0.02f) +
                      0.6f * tick.Process(grit.Next()) * Envelope::Strike(t, 0.001f, 0.012f);
        return level * (body + metal);
    });
}

SampleBuffer TrainSounds::Move() {
    // "Da-dum ... da-dum": two wheel sets per car over each joint, twice per loop.
    SampleBuffer b(1.5f, true);
    // Half the loop apart, so the gap across the loop's seam equals the one inside it and the
    // rhythm runs on evenly.
    for (float at : {0.0f, 0.75f}) {
        Clack(b, at, 0.9f);
        Clack(b, at + 0.13f, 0.7f);
    }
    // Takes its length from the buffer so that both loops wrap at the same point. It goes in
    // before the low-pass, which then softens wheels and rumble together.
    b.Mix(Rumble(b.Seconds(), 220, 29), 0.5f);
    Biquad soften = Biquad::LowPass(5000);
    b.Filter([&](float x) { return soften.Process(x); });
    b.Normalize(0.45f);
    return b;
}

}  // namespace sounds
