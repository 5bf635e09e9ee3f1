#pragma once

namespace game {

// Registers the components of the levels of the player's own with the type registry.
void RegisterCustomTypes();

}  // namespace game
