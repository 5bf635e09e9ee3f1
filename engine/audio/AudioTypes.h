#pragma once

namespace engine {

// Registers the sound types (AudioSource) and installs the loader of sound clips.
void RegisterAudioTypes();

}  // namespace engine
