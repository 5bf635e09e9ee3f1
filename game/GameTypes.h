#pragma once

namespace game {

// Registers the engine's types and every component and record type of the game.
void RegisterGameTypes();

}  // namespace game
