#pragma once

namespace engine {

// Registers the drawing components and records with the type registry and installs the
// loaders of sprites, fonts and built-in meshes.
void RegisterRenderTypes();

}  // namespace engine
