#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/platform/Subsystem.h"

namespace engine {

// The sound part of the platform: owns the backend that every AudioSource plays through,
// keeps its clock on real time (sounds run on while the time scale is 0) and silences
// everything when the scene goes.
class AudioSystem : public Subsystem {
public:
    // The recording null backend unless another is given.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);

    // Headless runs record; a window run plays through SDL_mixer on the device that
    // SDL_AUDIODRIVER names, or records when no device opens.
    static std::unique_ptr<AudioBackend> ChooseBackend(bool headless);
    // The running engine's audio system, or null.
    static AudioSystem* Find();

    AudioBackend& backend() { return *impl; }

    void LateUpdate() override;
    void SceneUnloading() override;

private:
    std::unique_ptr<AudioBackend> impl;
};

}  // namespace engine
