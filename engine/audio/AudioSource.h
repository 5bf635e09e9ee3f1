#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioBackend;

// Plays clips from its object. Its own clip is started with Play (restarting it) and
// silenced with Stop; one-shots sound over it without touching the clip. Without an
// audio system in the running engine every call is silent.
class AudioSource : public Component {
public:
    AudioSource();

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;  // start the clip whenever the source becomes enabled

    float volume() const { return level; }
    void SetVolume(float v);  // clamped to 0..1; what is playing follows at once

    void Play();
    void Stop();
    void PlayOneShot(std::shared_ptr<AudioClip> shot);
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale);
    // Its clip or one of its one-shots is sounding.
    bool isPlaying() const;

    // Tells sources apart in a backend: unique for the life of the program.
    int id() const { return serial; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static AudioBackend* Backend();
    float level = 1.f;
    int serial;
    bool awake = false;  // volume set while the scene is read or copied is not a change
};

}  // namespace engine
