#pragma once

namespace engine {

// Registers the physics components with the type registry (after RegisterSceneTypes).
void RegisterPhysicsTypes();

}  // namespace engine
