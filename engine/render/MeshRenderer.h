#pragma once
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

// A built-in mesh drawn with the renderer's own material, under its transform.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    MeshRenderer* AsMesh() override { return this; }
};

}  // namespace engine
