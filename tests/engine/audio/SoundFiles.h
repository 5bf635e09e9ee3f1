#pragma once
// Sound files made on the spot, under an asset root of their own.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/platform/AssetPaths.h"

namespace soundfiles {

using Bytes = std::vector<unsigned char>;

inline void PutLe(Bytes& b, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
inline void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(tag[i]));
}

// 16-bit mono PCM: a soft square wave of the given length, with an odd-sized chunk before
// the samples (chunks are padded to even sizes).
inline Bytes Wav(double seconds, int rate = 8000) {
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    Bytes b;
    PutTag(b, "RIFF");
    PutLe(b, 0, 4);  // filled in below
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    PutLe(b, 16, 4);
    PutLe(b, 1, 2);         // PCM
    PutLe(b, 1, 2);         // mono
    PutLe(b, rate, 4);
    PutLe(b, rate * 2, 4);  // bytes per second
    PutLe(b, 2, 2);
    PutLe(b, 16, 2);
    PutTag(b, "LIST");
    PutLe(b, 3, 4);
    b.insert(b.end(), {'a', 'b', 'c', 0});
    PutTag(b, "data");
    PutLe(b, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) PutLe(b, (i / 20) % 2 ? 0x0800 : 0xF800, 2);
    const uint64_t riffSize = b.size() - 8;
    for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<unsigned char>(riffSize >> (8 * i));
    return b;
}

// One Ogg page holding the given packet bytes.
inline void OggPage(Bytes& b, uint64_t granule, const Bytes& packet) {
    PutTag(b, "OggS");
    b.push_back(0);  // version
    b.push_back(0);  // flags
    PutLe(b, granule, 8);
    PutLe(b, 1, 4);  // stream serial
    PutLe(b, 0, 4);  // page number
    PutLe(b, 0, 4);  // checksum: not read for the length
    b.push_back(1);
    b.push_back(static_cast<unsigned char>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
}

// The pages that carry the length of an Ogg Vorbis stream: the identification header
// (with the sample rate) first, the page with the final sample count last. The last page
// holds "OggS" in its data, as real compressed data may.
inline Bytes OggVorbis(uint64_t samples, uint32_t rate) {
    Bytes id = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    PutLe(id, 0, 4);  // version
    id.push_back(2);  // channels
    PutLe(id, rate, 4);
    id.resize(id.size() + 12, 0);  // bit rates
    id.push_back(0xB8);
    id.push_back(1);
    Bytes b;
    OggPage(b, 0, id);
    OggPage(b, samples / 2, {'x', 'y', 'z'});
    Bytes tail = {'O', 'g', 'g', 'S'};
    tail.resize(34, 0);
    OggPage(b, samples, tail);
    return b;
}

inline void Write(const std::filesystem::path& file, const Bytes& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// A fresh asset root for one test, the previous one put back afterwards.
class TempAssets {
public:
    explicit TempAssets(const std::string& tag)
        : folder(std::filesystem::temp_directory_path() /
                 ("trestle-" + tag + "-" + std::to_string(::getpid()))),
          previous(engine::AssetPaths::Root()) {
        std::filesystem::remove_all(folder);
        engine::AssetPaths::SetRoot(folder.string());
    }
    ~TempAssets() {
        engine::AssetPaths::SetRoot(previous);
        std::filesystem::remove_all(folder);
    }
    void Sound(const std::string& file, const Bytes& bytes) const { Write(folder / "sounds" / file, bytes); }
    const std::filesystem::path folder;

private:
    std::string previous;
};

}  // namespace soundfiles
