#pragma once

namespace game {

// Registers the game manager, the save manager and the progress record.
void RegisterCoreTypes();

}  // namespace game
