#pragma once
#include <vector>

namespace engine {

class Scene;
class Camera;
class DirectionalLight;
class Renderer;
class SpriteRenderer;
class MeshRenderer;

struct DrawItem {
    Renderer* renderer = nullptr;
    SpriteRenderer* sprite = nullptr;  // one of these two is set
    MeshRenderer* mesh = nullptr;
    int queue = 0;
    int sortingOrder = 0;
    float depth = 0;  // distance in front of the camera
};

// What one frame draws, in drawing order: opaque things by render queue, then transparent
// ones by render queue, sorting order and distance (farthest first); ties keep scene order.
class DrawList {
public:
    static DrawList Gather(const Scene& scene, const Camera* camera);

    const Camera* camera = nullptr;
    const DirectionalLight* light = nullptr;  // the first enabled one
    std::vector<DrawItem> items;

private:
    void Add(Renderer* r);
    static bool Before(const DrawItem& a, const DrawItem& b);
};

}  // namespace engine
