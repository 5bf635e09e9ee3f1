#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/platform/RecentList.h"

namespace engine {

// The backend of headless runs: no sound, but a record of every call in order, and a clock
// that says what would still be sounding. A clip plays for its length, a looping one until
// it is stopped.
class NullAudioBackend : public AudioBackend {
public:
    struct Call {
        std::string source;  // the name of the source's object; empty for StopAll
        std::string kind;    // "Play", "PlayOneShot", "Stop", "SetVolume" or "StopAll"
        std::string clip;    // the one-shot's clip, else the source's clip ("" for none)
        float volume = 0.f;  // the source's volume; for a one-shot, times its scale
        bool loop = false;   // the source's loop flag
        bool operator==(const Call&) const = default;
        std::string ToString() const;
        // Readable in test failures and logs.
        friend std::ostream& operator<<(std::ostream& os, const Call& c) { return os << c.ToString(); }
    };

    // The null backend of the running engine's audio system, or null if it has another.
    static NullAudioBackend* Current();

    const std::vector<Call>& Calls() const { return calls.Items(); }  // the newest, oldest first
    void ClearCalls() { calls.Clear(); }
    void SetKeptCalls(size_t newest) { calls.SetKeep(newest); }

    void Play(const AudioSource& source) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;
    void Stop(const AudioSource& source) override;
    void SetVolume(const AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void Advance(double seconds) override;
    void StopAll() override;

private:
    struct Voice {
        int source;
        bool oneShot;
        bool loop;
        double endsAt;
    };
    void Record(const AudioSource& source, const char* kind, const AudioClip* clip, float volume);
    void Start(const AudioSource& source, const AudioClip& clip, bool oneShot, bool loop);

    RecentList<Call> calls{256};
    std::vector<Voice> voices;
    double clock = 0;
};

}  // namespace engine
