#pragma once

namespace game {

// Registers the catalogue records, the level manager and the list entries.
void RegisterLevelTypes();

}  // namespace game
