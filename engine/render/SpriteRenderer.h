#pragma once
#include <memory>

#include "engine/math/Vec.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// A sprite in the world, centred on its object, in the plane of its transform. Sprites
// are unlit and blend, after every opaque mesh, by sortingOrder.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    std::shared_ptr<Sprite> sprite;
    // World size for Sliced and Tiled; Simple draws the sprite at its own size.
    Vec2 size{1.f, 1.f};
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    // The size drawn before the transform's scale; zero without a sprite.
    Vec2 DrawnSize() const;
    Color TintColor() const;
    SpriteRenderer* AsSprite() override { return this; }
};

}  // namespace engine
