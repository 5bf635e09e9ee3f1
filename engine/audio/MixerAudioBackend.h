#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Plays through SDL_mixer on several channels. A source's own clip keeps its channel
// while it plays (so a looping one holds it); one-shots take any free channel, and more
// channels are opened when none is free.
class MixerAudioBackend : public AudioBackend {
public:
    // Opens the device SDL_AUDIODRIVER names; null, with a log line, when none opens.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    void Play(const AudioSource& source) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;
    void Stop(const AudioSource& source) override;
    void SetVolume(const AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void Advance(double) override {}
    void StopAll() override;

private:
    // Who started what is on a channel; stale once the channel falls silent.
    struct Channel {
        int source = 0;
        bool oneShot = false;
        float scale = 1.f;
    };
    MixerAudioBackend() = default;
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    int OwnChannel(const AudioSource& source) const;
    int FreeChannel();
    void Start(int channel, Mix_Chunk* chunk, bool loop, Channel who, float volume);

    std::vector<Channel> channels;
    std::map<std::string, Mix_Chunk*> chunks;  // by file
};

}  // namespace engine
