#pragma once

namespace game {

// Registers the sound manager.
void RegisterSoundTypes();

}  // namespace game
