/*
 * Keeps impl non-null from construction on, so backend() and the two engine callbacks use it
 * unchecked: the constructor and ChooseBackend both fall back to a NullAudioBackend.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/Engine.h"
#include "engine/time/Time.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : impl(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {}

std::unique_ptr<AudioBackend> AudioSystem::ChooseBackend(bool headless) {
    if (!headless)
        if (auto mixer = MixerAudioBackend::Open()) return mixer;
    return std::make_unique<NullAudioBackend>();
}

// HasCurrent is asked first, so sources can call this while no engine is running.
AudioSystem* AudioSystem::Find() { return Engine::HasCurrent() ? Engine::Current().Get<AudioSystem>() : nullptr; }

void AudioSystem::LateUpdate() { impl->Advance(Time::unscaledDeltaTime); }

void AudioSystem::SceneUnloading() { impl->StopAll(); }

}  // namespace engine
