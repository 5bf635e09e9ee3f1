#pragma once
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer;
class MeshRenderer;

// What sprite and mesh renderers share: their own material and a property block.
class Renderer : public Component {
public:
    Material material;

    void SetPropertyBlock(const MaterialPropertyBlock& b) { block = b; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block; }
    void SetPropertyFloat(const std::string& name, float value) { block.SetFloat(name, value); }

    // The material's colour after the property block (the load tint of bars).
    Color SurfaceColor() const { return material.BaseColor(block); }
    // The kind of renderer, told without a cast for every renderer of every frame.
    virtual SpriteRenderer* AsSprite() { return nullptr; }
    virtual MeshRenderer* AsMesh() { return nullptr; }

private:
    MaterialPropertyBlock block;
};

}  // namespace engine
