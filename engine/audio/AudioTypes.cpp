/*
 * Ties names to AudioSource's members in the type registry and makes AudioClip::Load the loader
 * for clips. Volume is registered through its getter and setter, not as a field, so a value set by
 * name is clamped too.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes() {
    AssetLoader<AudioClip>::load = &AudioClip::Load;
    using Shot = void (AudioSource::*)(std::shared_ptr<AudioClip>);
    using ScaledShot = void (AudioSource::*)(std::shared_ptr<AudioClip>, float);
    // PlayOneShot is overloaded, so each cast picks one signature; without them the member pointer
    // would be ambiguous.
    TypeRegistry::Get()
        .Component<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Op("Play", &AudioSource::Play)
        .Op("Stop", &AudioSource::Stop)
        .Op("PlayOneShot", static_cast<Shot>(&AudioSource::PlayOneShot))
        .Op("PlayOneShot", static_cast<ScaledShot>(&AudioSource::PlayOneShot))
        .Op("isPlaying", &AudioSource::isPlaying);
}

}  // namespace engine
