/*
 * Spreads sources over SDL_mixer channels. The entry channels[i] notes who last started mixer
 * channel i, so the vector must stay as long as the mixer's own channel count. Play and
 * PlayOneShot fetch a decoded chunk, pick a channel and go through Start, which writes the entry;
 * the other calls find a source's channels by scanning for its id. An entry outlives its sound, so
 * Mix_Playing decides whether a channel is sounding.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr int kFirstChannels = 16;
// The rate and the one channel the game's sounds are recorded in, so loading one converts
// nothing: made stereo, the music's chunk took 3.4 MB instead of its 0.8 MB. 512 frames keep
// the delay of the 1024 at 44100 Hz.
constexpr int kRate = 22050;
constexpr int kChannels = 1;

// Maps 0..1 to SDL_mixer's 0..128: 0.5 gives 64, and a product above 1, from a one-shot's scale,
// is cut to 128.
int MixerVolume(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Line(std::string("sound: no audio: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, 512) != 0) {
        Log::Line(std::string("sound: the audio device does not open: ") + Mix_GetError());
        // No backend exists yet whose destructor could clean up, so the steps above are undone
        // here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    backend->channels.resize(size_t(Mix_AllocateChannels(kFirstChannels)));
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels are halted before their chunks are freed, so none plays released memory. The device
    // and libraries then close in the reverse order of Open.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Decoded once per file; a file that does not decode is reported once and stays silent.
Mix_Chunk* MixerAudioBackend::ChunkOf(const AudioClip& clip) {
    // A clip made in code has no file to decode.
    if (clip.path.empty()) return nullptr;
    auto [it, fresh] = chunks.try_emplace(clip.path, nullptr);
    if (fresh) {
        it->second = Mix_LoadWAV(clip.path.c_str());
        if (!it->second) Log::Line("sound: cannot decode " + clip.path + ": " + Mix_GetError());
    }
    return it->second;
}

// Also matches a clip that has ended, so a replay reuses its channel unless another sound has
// taken it over.
int MixerAudioBackend::OwnChannel(const AudioSource& source) const {
    for (size_t ch = 0; ch < channels.size(); ++ch)
        if (channels[ch].source == source.id() && !channels[ch].oneShot) return int(ch);
    return -1;
}

int MixerAudioBackend::FreeChannel() {
    for (size_t ch = 0; ch < channels.size(); ++ch)
        if (!Mix_Playing(int(ch))) return int(ch);
    // All channels are busy: 16 become 32, and the first new one, index 16, is returned.
    size_t first = channels.size();
    channels.resize(size_t(Mix_AllocateChannels(int(first * 2))));
    return int(first);
}

void MixerAudioBackend::Start(int channel, Mix_Chunk* chunk, bool loop, Channel who, float volume) {
    // Set before playing, so the sound does not begin at the volume left by the channel's previous
    // user.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Line(std::string("sound: cannot play: ") + Mix_GetError());
        return;
    }
    channels[size_t(channel)] = who;
}

void MixerAudioBackend::Play(const AudioSource& source) {
    // AudioSource::Play has already checked that the clip is not null.
    Mix_Chunk* chunk = ChunkOf(*source.clip);
    if (!chunk) return;
    int channel = OwnChannel(source);
    if (channel < 0) channel = FreeChannel();
    Start(channel, chunk, source.loop, {source.id(), false, 1.f}, source.volume());
}

void MixerAudioBackend::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) {
    if (Mix_Chunk* chunk = ChunkOf(clip))
        Start(FreeChannel(), chunk, false, {source.id(), true, volumeScale}, source.volume() * volumeScale);
}

void MixerAudioBackend::Stop(const AudioSource& source) {
    for (size_t ch = 0; ch < channels.size(); ++ch)
        if (channels[ch].source == source.id()) {
            Mix_HaltChannel(int(ch));
            channels[ch] = {};
        }
}

void MixerAudioBackend::SetVolume(const AudioSource& source) {
    // The stored scale keeps a one-shot's proportion: at scale 0.5, a source volume of 0.4 gives
    // 0.2. A silent channel may be touched too, which does no harm since Start sets the volume
    // again.
    for (size_t ch = 0; ch < channels.size(); ++ch)
        if (channels[ch].source == source.id()) Mix_Volume(int(ch), MixerVolume(source.volume() * channels[ch].scale));
}

bool MixerAudioBackend::IsPlaying(const AudioSource& source) const {
    for (size_t ch = 0; ch < channels.size(); ++ch)
        if (channels[ch].source == source.id() && Mix_Playing(int(ch))) return true;
    return false;
}

void MixerAudioBackend::StopAll() {
    Mix_HaltChannel(-1);
    std::fill(channels.begin(), channels.end(), Channel{});
}

}  // namespace engine
