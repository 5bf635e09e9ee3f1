#pragma once

namespace game {

// Registers the bridge-construction components.
void RegisterConstructionTypes();

}  // namespace game
