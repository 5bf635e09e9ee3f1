#pragma once
#include <memory>
#include <string>

#include "engine/scene/Asset.h"

namespace engine {

// A sound from assets/sounds/NAME.wav or NAME.ogg. The length is read from the file itself,
// so it is known without a sound device.
class AudioClip : public Asset {
public:
    float length = 0.f;  // seconds; 0 when the file does not say
    std::string path;    // the file it came from; empty for a clip made in code

    // The clip of that name under the asset root (loaded once), or null when neither file exists.
    static std::shared_ptr<AudioClip> Load(const std::string& name);
};

}  // namespace engine
