/*
 * Plays two short note lists, one with bell tones and one with hummed tones. Each public function
 * adds its notes to a fresh buffer, sends the sum through a reverb and normalizes last, so the
 * reverb covers all notes together and the note levels are only relative.
 */
#include "tools/sounds/JingleSounds.h"

#include <algorithm>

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

// Start and length are in seconds, midi is a MIDI note number (60 is middle C).
struct Note {
    float start, length, midi, level;
};

// A glassy bell: the fundamental with two soft overtones that die away sooner.
void Bell(SampleBuffer& b, const Note& n) {
    // One oscillator per partial, because each runs at its own frequency. The lambda owns copies
    // and is mutable so that they can advance.
    Oscillator a, o2, o3;
    float hz = Pitch::Hertz(n.midi);
    b.Mix(n.start, n.length, [=](float t) mutable {
        float tone = a.Sine(hz) + 0.3f * o2.Sine(2 * hz) * Envelope::Strike(t, 0.002f, 0.12f) +
                     0.12f * o3.Sine(3.01f * hz) * Envelope::Strike(t, 0.002f, 0.05f);
        return n.level * tone * Envelope::Strike(t, 0.004f, n.length / 3.5f);
    });
}

// A round, breathy tone that sinks a little at its end.
void Hum(SampleBuffer& b, const Note& n, float sink) {
    Oscillator osc, vib;
    float hz = Pitch::Hertz(n.midi);
    b.Mix(n.start, n.length, [=](float t) mutable {
        // The pitch holds for the first 40 percent of the note and then falls in a line; a sink of
        // 0.1 ends 6 percent lower, 0 keeps it level.
        float bend = 1 - sink * std::max(0.f, t / n.length - 0.4f);
        float wobble = 1 + 0.004f * vib.Sine(5.5f) * std::min(1.f, t * 4);
        return n.level * osc.Triangle(hz * bend * wobble) * Envelope::Swell(t, 0.03f, n.length * 0.55f, n.length * 0.4f);
    });
}

void Room(SampleBuffer& b, float wet) {
    synth::Reverb room(0.5f, 0.4f, wet);
    b.Filter([&](float x) { return room.Process(x); });
}

}  // namespace

SampleBuffer JingleSounds::Win() {
    SampleBuffer b(1.45f, false);
    // Three rising notes, then a chord at 0.36 s whose top note is the loudest. It ends at 1.41 s,
    // just inside the buffer.
    const Note notes[] = {{0.0f, 0.5f, 72, 0.7f}, {0.11f, 0.5f, 76, 0.7f}, {0.22f, 0.5f, 79, 0.75f},
                          {0.36f, 1.05f, 84, 0.9f}, {0.36f, 1.05f, 76, 0.35f}, {0.36f, 1.05f, 79, 0.35f}};
    for (const Note& n : notes) Bell(b, n);
    Room(b, 0.25f);
    b.Normalize(0.7f);
    return b;
}

SampleBuffer JingleSounds::Lose() {
    SampleBuffer b(1.45f, false);
    // Falls by a semitone per note; each note starts 0.04 s before the previous one ends, which
    // joins them.
    const Note notes[] = {{0.0f, 0.3f, 67, 0.8f}, {0.26f, 0.3f, 66, 0.8f}, {0.52f, 0.3f, 65, 0.8f}, {0.78f, 0.5f, 64, 0.9f}};
    for (const Note& n : notes) Hum(b, n, n.length > 0.5f ? 0.06f : 0.0f);
    Room(b, 0.2f);
    b.Normalize(0.6f);
    return b;
}

}  // namespace sounds
