#pragma once
#include <array>

#include "tools/synth/SampleBuffer.h"

namespace sounds {

// The calm background loop: eight bars at 100 beats a minute in C major (C Am F G C Am Dm G),
// a warm pad, a soft bass, a plucked arpeggio and a gentle bell melody, 19.2 s. Every voice is
// written into a looping buffer, so notes that ring past the end sound on at its start.
class MusicLoop {
public:
    static synth::SampleBuffer Render();

private:
    static constexpr float kBeat = 0.6f;
    static constexpr int kBars = 8;
    using Chord = std::array<int, 3>;  // MIDI notes, root first

    static const std::array<Chord, kBars>& Chords();
    static void Pad(synth::SampleBuffer& b);
    static void Bass(synth::SampleBuffer& b);
    static void Arpeggio(synth::SampleBuffer& b);
    static void Melody(synth::SampleBuffer& b);
    static void PadNote(synth::SampleBuffer& b, float start, float length, int midi);
    static void Pluck(synth::SampleBuffer& b, float start, int midi, float level);
    static void Sing(synth::SampleBuffer& b, float start, float length, int midi);
};

}  // namespace sounds
