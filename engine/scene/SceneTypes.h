#pragma once

namespace engine {

// Registers the scene's own types (Transform) with the type registry.
void RegisterSceneTypes();

}  // namespace engine
