#include "engine/audio/AudioFileInfo.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

using Bytes = std::span<const unsigned char>;

uint64_t LittleEndian(Bytes b, size_t at, size_t n) {
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) v |= uint64_t(b[at + i]) << (8 * i);
    return v;
}

bool HasTag(Bytes b, size_t at, const char* tag) {
    size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

// Data bytes over the byte rate of the "fmt " chunk; chunks are padded to even sizes.
float WavLength(Bytes b) {
    uint64_t byteRate = 0, dataSize = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint64_t size = LittleEndian(b, at + 4, 4);
        if (HasTag(b, at, "fmt ") && at + 20 <= b.size()) byteRate = LittleEndian(b, at + 16, 4);
        if (HasTag(b, at, "data")) dataSize = size;
        at += 8 + size + (size & 1);
    }
    return byteRate ? float(double(dataSize) / double(byteRate)) : 0.f;
}

// An Ogg page: "OggS", version, flags, granule position (8 bytes) at 6, segment count at 26.
size_t PageSize(Bytes b, size_t at) {
    if (!HasTag(b, at, "OggS") || at + 27 > b.size()) return 0;
    size_t segments = b[at + 26];
    if (at + 27 + segments > b.size()) return 0;
    size_t size = 27 + segments;
    for (size_t i = 0; i < segments; ++i) size += b[at + 27 + i];
    return size;
}

// The last page that ends exactly at the end of the file: its granule position counts samples.
uint64_t LastGranule(Bytes b) {
    for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        if (PageSize(b, at) == b.size() - at) return LittleEndian(b, at + 6, 8);
        if (at == 0) return 0;
    }
}

// The first packet is the Vorbis identification header: 1, "vorbis", version, channels, rate.
float OggLength(Bytes b) {
    if (!PageSize(b, 0)) return 0.f;
    size_t packet = 27 + b[26];
    if (!HasTag(b, packet, "\x01vorbis") || packet + 16 > b.size()) return 0.f;
    uint64_t rate = LittleEndian(b, packet + 12, 4);
    return rate ? float(double(LastGranule(b)) / double(rate)) : 0.f;
}

}  // namespace

float AudioFileInfo::Length(std::span<const unsigned char> bytes) {
    if (HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WAVE")) return WavLength(bytes);
    if (HasTag(bytes, 0, "OggS")) return OggLength(bytes);
    return 0.f;
}

}  // namespace engine
