#include "tools/sounds/UiSounds.h"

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

namespace {

// A struck body: a few sine partials, each with its own pitch, level and ring time, over a
// tick of filtered noise for the moment of contact.
struct Partial {
    float hertz, level, decay;
};

SampleBuffer Knock(float seconds, std::initializer_list<Partial> partials, float tickHertz, float peak) {
    SampleBuffer b(seconds, false);
    for (const Partial& p : partials) {
        Oscillator osc;
        b.Mix(0, seconds, [&](float t) { return p.level * osc.Sine(p.hertz) * Envelope::Strike(t, 0.001f, p.decay); });
    }
    WhiteNoise noise(7);
    Biquad tick = Biquad::BandPass(tickHertz, 1.5f);
    b.Mix(0, 0.02f, [&](float t) { return 0.4f * tick.Process(noise.Next()) * Envelope::Strike(t, 0.0005f, 0.003f); });
    b.Normalize(peak);
    return b;
}

}  // namespace

SampleBuffer UiSounds::Click() {
    return Knock(0.08f, {{1480, 1.0f, 0.012f}, {2960, 0.3f, 0.006f}}, 4000, 0.55f);
}

SampleBuffer UiSounds::Back() {
    return Knock(0.1f, {{760, 1.0f, 0.018f}, {1520, 0.25f, 0.008f}}, 2500, 0.45f);
}

SampleBuffer UiSounds::TapBuild() {
    return Knock(0.18f, {{520, 1.0f, 0.045f}, {1180, 0.5f, 0.022f}, {2330, 0.25f, 0.01f}}, 1600, 0.6f);
}

}  // namespace sounds
