#pragma once

namespace engine {

class AudioClip;
class AudioSource;

// Where sources send their sound: SDL_mixer in a window, a recorder in headless runs.
// A backend reads the source's clip, volume and loop flag at the moment of each call.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Restarts the source with its own clip.
    virtual void Play(const AudioSource& source) = 0;
    // Plays the clip over whatever the source plays, leaving that untouched.
    virtual void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) = 0;
    // Silences the source's clip and its one-shots.
    virtual void Stop(const AudioSource& source) = 0;
    // The source's volume changed; what it plays follows at once.
    virtual void SetVolume(const AudioSource& source) = 0;
    virtual bool IsPlaying(const AudioSource& source) const = 0;
    // Real seconds since the last call, once a frame.
    virtual void Advance(double seconds) = 0;
    // Silences every source (the scene goes).
    virtual void StopAll() = 0;
};

}  // namespace engine
