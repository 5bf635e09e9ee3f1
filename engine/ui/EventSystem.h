#pragma once
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/platform/Subsystem.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasPainter.h"

namespace engine {

class Component;
class GameObject;
struct PointerEventData;

// Routes pointer input to the interface. A press goes to the receiver under the pointer:
// the first object, from the topmost raycast target up through its parents, with a
// component that has its own pointer hooks; every such component there gets it. The
// release goes to that same object wherever it happens, and a release over the element that
// took the press is also a click. Moves past a threshold start a drag of the nearest drag
// handler, which takes the press away from a different receiver. Presses are kept apart
// by pointer and button, so a second finger or the right button is a press of its own.
class EventSystem : public Subsystem {
public:
    float dragThreshold = 10.f;  // pixels

    // The event system of the running engine, or null.
    static EventSystem* Current();

    void PointerPhase(const std::vector<PointerInput>& events) override;
    // Paints the canvases through the render system's painter, when there is one; add the
    // event system after the render system so the interface lies over the world. The
    // elements replays keep are painted in the drawing phase, the rest when it is finished.
    void Draw() override;
    void DrawFinished() override;
    void SceneUnloading() override;

    // The topmost interface element under a screen point; null over the bare world.
    GameObject* Raycast(Vec2 point) const;
    bool IsPointerOverUI(int pointerId = 0) const;
    // The last position seen of that pointer, in screen pixels.
    Vec2 pointerPosition(int pointerId = 0) const;

private:
    struct Press {
        Ref<GameObject> receiver;
        Ref<GameObject> dragger;
        Ref<GameObject> clicker;
        Vec2 origin;
        bool dragging = false;
    };
    using Match = std::function<bool(Component*)>;

    void Down(const PointerInput& e);
    void Move(const PointerInput& e);
    void Up(const PointerInput& e);
    bool ReadyToDrag(const Press& p, Vec2 at) const;
    void BeginDrag(Press& p, const PointerEventData& d);
    static void Paint(CanvasPainter::Layer layer);
    static GameObject* FindUp(GameObject* from, const Match& match);
    static void Deliver(GameObject* obj, const Match& match, const std::function<void(Component*)>& call);

    std::map<std::pair<int, int>, Press> presses;  // by pointer id and button
    std::map<int, Vec2> positions;
};

}  // namespace engine
