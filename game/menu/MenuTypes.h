#pragma once

namespace game {

// Registers the menu backdrop components.
void RegisterMenuTypes();

}  // namespace game
