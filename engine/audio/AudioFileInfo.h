#pragma once
#include <span>

namespace engine {

// What can be told about a sound file from its bytes alone, without decoding it.
class AudioFileInfo {
public:
    // Playing time in seconds of a RIFF WAV or an Ogg Vorbis file; 0 for anything else.
    static float Length(std::span<const unsigned char> bytes);
};

}  // namespace engine
