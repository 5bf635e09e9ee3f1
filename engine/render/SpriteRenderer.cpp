/*
 * Sets sprites up as unlit and transparent, and works out their size before scaling and their
 * tint, the surface colour multiplied by the component's own colour channel by channel.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Sprite.h"

namespace engine {

SpriteRenderer::SpriteRenderer() {
    material.shader = ShaderKind::Unlit;
    material.renderQueue = Material::kTransparentQueue;
}

Vec2 SpriteRenderer::DrawnSize() const {
    if (!sprite) return {};
    return drawMode == SpriteDrawMode::Simple ? sprite->WorldSize() : size;
}

Color SpriteRenderer::TintColor() const {
    const Color s = SurfaceColor();
    return {s.r * color.r, s.g * color.g, s.b * color.b, s.a * color.a};
}

}  // namespace engine
