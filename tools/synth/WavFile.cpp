/*
 * Writes a 44-byte header and then the samples, low byte first whatever the host's byte order.
 */
#include "tools/synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace synth {

namespace {

void Put32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xFF));
}

void Put16(std::ofstream& out, std::uint16_t v) {
    out.put(char(v & 0xFF));
    out.put(char(v >> 8));
}

}  // namespace

void WavFile::Save(const SampleBuffer& buffer, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t rate = SampleBuffer::kRate, bytes = std::uint32_t(buffer.Size()) * 2;
    out.write("RIFF", 4);
    // The size leaves out the 8 bytes up to and including this field, so 36 of the 44 header bytes
    // count.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, rate);
    // Bytes per second: 22050 samples of 2 bytes make 44100.
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    // Clamping comes before the conversion so that a loud sample such as 1.5 lands on 32767
    // instead of wrapping to a negative value.
    for (int i = 0; i < buffer.Size(); ++i)
        Put16(out, std::uint16_t(std::int16_t(std::lround(std::clamp(buffer[i], -1.f, 1.f) * 32767))));
    // Stream errors persist, so this one check also catches a failed open.
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace synth
