#pragma once
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

namespace engine {

// What sprite and mesh renderers share: their own material and a property block.
class Renderer : public Component {
public:
    Material material;

    void SetPropertyBlock(const MaterialPropertyBlock& b) { block = b; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block; }
    void SetPropertyFloat(const std::string& name, float value) { block.SetFloat(name, value); }

    // The material's colour after the property block (the load tint of bars).
    Color SurfaceColor() const { return material.BaseColor(block); }

private:
    MaterialPropertyBlock block;
};

}  // namespace engine
