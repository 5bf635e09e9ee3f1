#pragma once

namespace game {

// Registers the train-run components with the type registry.
void RegisterRunTypes();

}  // namespace game
