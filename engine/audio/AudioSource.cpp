/*
 * Turns calls on a source into calls on the running engine's audio backend, which is looked up
 * afresh each time, so a source keeps no pointer to it. Starting a sound needs a clip and an
 * active, enabled source; stopping and asking do not.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

namespace {
// Starts at 1 because 0 marks a channel without a source in MixerAudioBackend.
int nextSerial = 1;
}

AudioSource::AudioSource() : serial(nextSerial++) {}

AudioBackend* AudioSource::Backend() {
    AudioSystem* system = AudioSystem::Find();
    return system ? &system->backend() : nullptr;
}

void AudioSource::SetVolume(float v) {
    level = std::clamp(v, 0.f, 1.f);
    if (!awake) return;
    if (auto* b = Backend()) b->SetVolume(*this);
}

void AudioSource::Play() {
    auto* b = Backend();
    if (b && clip && isActiveAndEnabled()) b->Play(*this);
}

void AudioSource::Stop() {
    if (auto* b = Backend()) b->Stop(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot) { PlayOneShot(std::move(shot), 1.f); }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    auto* b = Backend();
    // Only the lower end is clamped, so a scale of 2 reaches the backend as 2.
    if (b && shot && isActiveAndEnabled()) b->PlayOneShot(*this, *shot, std::max(0.f, volumeScale));
}

bool AudioSource::isPlaying() const {
    auto* b = Backend();
    return b && b->IsPlaying(*this);
}

void AudioSource::Awake() { awake = true; }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// A source that is switched off or destroyed falls silent.
void AudioSource::OnDisable() {
    // The check keeps needless Stop calls of silent sources out of the null backend's record.
    if (isPlaying()) Stop();
}

}  // namespace engine
