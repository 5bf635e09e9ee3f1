#pragma once
#include <string>

#include "tools/synth/SampleBuffer.h"

namespace synth {

// Writes a buffer as a RIFF WAV file: PCM, mono, 16-bit, 22050 Hz. Failures throw.
class WavFile {
public:
    static void Save(const SampleBuffer& buffer, const std::string& path);
};

}  // namespace synth
