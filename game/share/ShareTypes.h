#pragma once

namespace game {

// Registers the components that copy and paste bridge codes with the type registry.
void RegisterShareTypes();

}  // namespace game
