#pragma once
#include <memory>

#include "engine/math/Vec.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Sprite;

// How a surface is coloured: Lit takes the directional light, Unlit shows its colour as it
// is, Bar is lit and tinted by its "_Load" from calm green through yellow to breaking red.
enum class ShaderKind { Lit, Unlit, Bar };

// A renderer's own material: a plain value, so every renderer holds its own instance and
// changing one never changes another.
struct Material {
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    ShaderKind shader = ShaderKind::Lit;
    Color color{1, 1, 1, 1};
    std::shared_ptr<Sprite> mainTexture;
    int renderQueue = kOpaqueQueue;

    // Queues above 2500 blend and draw after every opaque thing, lowest queue first.
    bool IsTransparent() const { return renderQueue > 2500; }
    // The colour a surface gets before lighting and texture.
    Color BaseColor(const MaterialPropertyBlock& block) const;
    // _Load 0 calm, 0.5 strained, 1 and above breaking.
    static Color LoadColor(float load);
};

}  // namespace engine
