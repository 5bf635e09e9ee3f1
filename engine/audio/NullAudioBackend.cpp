/*
 * Simulates playback with a list of voices and a clock that moves only in Advance. Play and
 * PlayOneShot add a voice with its end time, Advance drops those that have ended, and IsPlaying
 * asks whether the source has one left. The calls made by sources and StopAll are also recorded,
 * separately from the voices, so clearing the record does not change what is sounding.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Frame times add up in floating point; a clip of 0.5 s ends after 30 frames of 1/60 s.
constexpr double kSlack = 1e-6;
}

std::string NullAudioBackend::Call::ToString() const {
    std::ostringstream out;
    out << kind << " " << source << " clip=" << clip << " volume=" << volume << (loop ? " loop" : "");
    return out.str();
}

NullAudioBackend* NullAudioBackend::Current() {
    AudioSystem* system = AudioSystem::Find();
    // The cast gives null when the system plays through another backend, such as the mixer.
    return system ? dynamic_cast<NullAudioBackend*>(&system->backend()) : nullptr;
}

void NullAudioBackend::Record(const AudioSource& source, const char* kind, const AudioClip* clip, float volume) {
    calls.Push(Call{source.gameObject() ? source.gameObject()->name : "", kind, clip ? clip->name : "", volume,
                     source.loop});
}

void NullAudioBackend::Start(const AudioSource& source, const AudioClip& clip, bool oneShot, bool loop) {
    // At clock 2.0 a clip of 0.5 s ends at 2.5. A clip of length 0 counts as playing until the
    // next Advance.
    voices.push_back({source.id(), oneShot, loop, clock + clip.length});
}

void NullAudioBackend::Play(const AudioSource& source) {
    Record(source, "Play", source.clip.get(), source.volume());
    // Restarting replaces the source's own voice and leaves its one-shots sounding.
    std::erase_if(voices, [&](const Voice& v) { return v.source == source.id() && !v.oneShot; });
    Start(source, *source.clip, false, source.loop);
}

void NullAudioBackend::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) {
    Record(source, "PlayOneShot", &clip, source.volume() * volumeScale);
    // The voice does not loop, even though the recorded call carries the source's loop flag.
    Start(source, clip, true, false);
}

void NullAudioBackend::Stop(const AudioSource& source) {
    Record(source, "Stop", source.clip.get(), source.volume());
    std::erase_if(voices, [&](const Voice& v) { return v.source == source.id(); });
}

void NullAudioBackend::SetVolume(const AudioSource& source) {
    Record(source, "SetVolume", source.clip.get(), source.volume());
}

bool NullAudioBackend::IsPlaying(const AudioSource& source) const {
    return std::any_of(voices.begin(), voices.end(), [&](const Voice& v) { return v.source == source.id(); });
}

void NullAudioBackend::Advance(double seconds) {
    clock += seconds;
    // Looping voices ignore their end time and leave only through Stop, StopAll or a new Play.
    std::erase_if(voices, [&](const Voice& v) { return !v.loop && v.endsAt <= clock + kSlack; });
}

void NullAudioBackend::StopAll() {
    calls.Push(Call{"", "StopAll", "", 0.f, false});
    voices.clear();
}

}  // namespace engine
