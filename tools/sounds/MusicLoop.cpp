/*
 * Renders a piece of music from tables of chords and notes. Render adds four voices to one looping
 * buffer, then applies the reverb to their sum and normalizes last, so the small factors in the
 * voices only set the mix. Pad, Bass and Arpeggio all read the chord table, so changing a chord
 * moves them together, while the melody has its own notes and has to be adapted by hand.
 */
#include "tools/sounds/MusicLoop.h"

#include <algorithm>

#include "tools/synth/Biquad.h"
#include "tools/synth/Envelope.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Pitch.h"
#include "tools/synth/Reverb.h"

namespace sounds {

using synth::Envelope;
using synth::Oscillator;
using synth::Pitch;
using synth::SampleBuffer;

namespace {

// Four beats, 2.4 s. The 0.6 repeats the class's kBeat, which is private and out of reach here;
// the two must stay equal or the bars and beats drift apart.
constexpr float kBar = 4 * 0.6f;

}  // namespace

// The order inside a chord matters: Bass takes the first note as the root, and Arpeggio expects
// root, third, fifth.
const std::array<MusicLoop::Chord, MusicLoop::kBars>& MusicLoop::Chords() {
    static const std::array<Chord, kBars> chords{{
        {60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
        {60, 64, 67}, {57, 60, 64}, {50, 53, 57}, {55, 59, 62},
    }};
    return chords;
}

SampleBuffer MusicLoop::Render() {
    SampleBuffer b(kBars * kBar, true);
    Pad(b);
    Bass(b);
    Arpeggio(b);
    Melody(b);
    synth::Reverb hall(0.75f, 0.45f, 0.28f);
    b.Filter([&](float x) { return hall.Process(x); });
    b.Normalize(0.6f);
    return b;
}

void MusicLoop::PadNote(SampleBuffer& b, float start, float length, int midi) {
    // Two slightly detuned triangles, darkened by a low-pass, breathe in and out with the bar.
    Oscillator a, c(0.37f);
    synth::Biquad warm = synth::Biquad::LowPass(1200);
    const float hz = Pitch::Hertz(float(midi));
    // Sounds one second into the next bar, so neighbouring chords cross over. The three Swell
    // times add up to the same length + 1.0, and length must be at least 0.7.
    b.Mix(start, length + 1.0f, [&](float t) {
        // The detuning makes the two tones beat slowly: around 220 Hz they lie about 0.9 Hz apart.
        float tone = a.Triangle(hz * 0.998f) + c.Triangle(hz * 1.002f);
        return 0.05f * warm.Process(tone) * Envelope::Swell(t, 0.7f, length - 0.7f, 1.0f);
    });
}

void MusicLoop::Pad(SampleBuffer& b) {
    for (int bar = 0; bar < kBars; ++bar)
        for (int midi : Chords()[std::size_t(bar)]) PadNote(b, bar * kBar, kBar, midi);
}

void MusicLoop::Bass(SampleBuffer& b) {
    for (int bar = 0; bar < kBars; ++bar)
        for (int beat : {0, 2}) {
            Oscillator osc, second;
            // Two octaves below the chord's root; in every second bar the note on the third beat
            // moves up to the fifth. Bar 1 plays 57 - 24 = 33 and then 40.
            const float hz = Pitch::Hertz(float(Chords()[std::size_t(bar)][0] - 24 + (beat == 2 && bar % 2 ? 7 : 0)));
            // Notes start 1.2 s apart and last 1.3 s, so each fades out just after the next
            // begins.
            b.Mix(bar * kBar + beat * kBeat, 1.3f, [&](float t) {
                float tone = osc.Sine(hz) + 0.2f * second.Sine(2 * hz);
                return 0.18f * tone * Envelope::Strike(t, 0.015f, 0.45f) * Envelope::Swell(t, 0, 1.0f, 0.3f);
            });
        }
}

void MusicLoop::Pluck(SampleBuffer& b, float start, int midi, float level) {
    Oscillator osc, over;
    const float hz = Pitch::Hertz(float(midi));
    b.Mix(start, 1.0f, [&](float t) {
        float tone = osc.Sine(hz) + 0.35f * over.Sine(2 * hz) * Envelope::Strike(t, 0.002f, 0.08f);
        return level * tone * Envelope::Strike(t, 0.003f, 0.28f);
    });
}

void MusicLoop::Arpeggio(SampleBuffer& b) {
    // Up and back down the chord in eighths: root, fifth, octave, tenth, octave, fifth ...
    const int steps[] = {0, 2, 3, 4, 3, 2, 3, 1};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = Chords()[std::size_t(bar)];
        const int tones[] = {chord[0], chord[1], chord[2], chord[0] + 12, chord[1] + 12};
        for (int i = 0; i < 8; ++i) {
            // Notes on the beat are a little louder than those between.
            float level = i % 2 == 0 ? 0.075f : 0.055f;
            Pluck(b, bar * kBar + i * kBeat / 2, tones[steps[i]], level);
        }
    }
}

void MusicLoop::Sing(SampleBuffer& b, float start, float length, int midi) {
    // A soft, flute-like bell: a pure tone with a touch of octave, vibrato settling in late.
    Oscillator osc, over, vib;
    const float hz = Pitch::Hertz(float(midi));
    b.Mix(start, length + 0.5f, [&](float t) {
        // No vibrato for the first 0.25 s, then it grows to its full 0.4 percent by about 0.58 s,
        // so the shortest notes hardly waver.
        float depth = 0.004f * std::clamp((t - 0.25f) * 3, 0.f, 1.f);
        float f = hz * (1 + depth * vib.Sine(5));
        float tone = osc.Sine(f) + 0.12f * over.Sine(2 * f);
        // Keeps the hold time from going negative for notes under 0.2 s; the shortest in the tune,
        // half a beat, lasts 0.3 s.
        return 0.22f * tone * Envelope::Swell(t, 0.06f, std::max(0.f, length - 0.2f), 0.5f);
    });
}

void MusicLoop::Melody(SampleBuffer& b) {
    // Bar and beat count from 0; beats is the length.
    struct Note {
        int bar;
        float beat, beats;
        int midi;
    };
    // Eight bars that end on G, leaning back into the E that opens the loop again.
    const Note tune[] = {
        {0, 0, 1.5f, 76}, {0, 1.5f, 0.5f, 74}, {0, 2, 1, 72}, {0, 3, 1, 67},
        {1, 0, 1.5f, 69}, {1, 1.5f, 0.5f, 72}, {1, 2, 2, 76},
        {2, 0, 1, 77},    {2, 1, 1, 76},       {2, 2, 1, 72}, {2, 3, 1, 69},
        {3, 0, 3, 74},
        {4, 0, 1, 76},    {4, 1, 1, 79},       {4, 2, 1, 76}, {4, 3, 1, 74},
        {5, 0, 1.5f, 72}, {5, 1.5f, 0.5f, 69}, {5, 2, 1, 72}, {5, 3, 1, 76},
        {6, 0, 1.5f, 77}, {6, 1.5f, 0.5f, 76}, {6, 2, 1, 74}, {6, 3, 1, 69},
        {7, 0, 1, 71},    {7, 1, 1, 74},       {7, 2, 2, 67},
    };
    // The entry {1, 1.5, 0.5, 72} starts at 2.4 + 0.9 = 3.3 s and lasts 0.3 s. The last note fills
    // its bar to 19.2 s, and its extra half second of ringing wraps round to the start.
    for (const Note& n : tune) Sing(b, n.bar * kBar + n.beat * kBeat, n.beats * kBeat, n.midi);
}

}  // namespace sounds
