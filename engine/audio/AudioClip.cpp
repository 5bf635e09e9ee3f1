#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "engine/audio/AudioFileInfo.h"
#include "engine/platform/AssetPaths.h"

namespace engine {

namespace {

// In one read: a character at a time, the music's 0.8 MB took a few milliseconds of the start.
std::vector<unsigned char> ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? std::streamoff(in.tellg()) : 0;
    std::vector<unsigned char> bytes(size > 0 ? size_t(size) : 0);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) bytes.clear();
    return bytes;
}

std::string FindFile(const std::string& name) {
    for (const char* ext : {".wav", ".ogg"}) {
        std::string file = AssetPaths::Resolve("sounds/" + name + ext);
        if (std::filesystem::is_regular_file(file)) return file;
    }
    return {};
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    // Reloading the scene asks for the same clips again; music files are worth keeping.
    static std::map<std::string, std::shared_ptr<AudioClip>> loaded;
    std::string file = FindFile(name);
    if (file.empty()) return nullptr;
    auto& clip = loaded[file];
    if (!clip) {
        clip = std::make_shared<AudioClip>();
        clip->name = name;
        clip->path = file;
        clip->length = AudioFileInfo::Length(ReadBytes(file));
    }
    return clip;
}

}  // namespace engine
