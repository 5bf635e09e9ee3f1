#pragma once
#include "engine/math/Vec.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;
class Scene;

// Finds the interface element a press lands on: the topmost active raycast target whose
// rectangle holds the point. Higher canvases lie above lower ones, later siblings above
// earlier ones, children above their parents; masks hide what lies outside them.
class UiRaycaster {
public:
    static GameObject* Raycast(const Scene& scene, Vec2 point);

private:
    static GameObject* HitIn(GameObject& obj, const RectTransform::Placement& at, Vec2 point);
    static bool IsTarget(const GameObject& obj);
};

}  // namespace engine
