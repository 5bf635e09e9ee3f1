#pragma once

namespace engine {

// Registers every component and record type of the engine's own folders.
void RegisterEngineTypes();

}  // namespace engine
