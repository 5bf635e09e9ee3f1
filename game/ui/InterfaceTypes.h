#pragma once

namespace game {

// Registers the interface manager, the language manager, the tutorial and the pressed
// button effect.
void RegisterInterfaceTypes();

}  // namespace game
