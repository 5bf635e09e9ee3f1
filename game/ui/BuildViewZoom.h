#pragma once
#include <map>

#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

// Zoom and pan of the build view, on the element that takes the building presses: the mouse
// wheel and a two-finger pinch zoom around the pointer between the level's camera size and
// half of it; a right-button or two-finger drag pans. The view never leaves the level's own
// framing, and building reads the grid through the moved camera, so snapping and the build
// limit stay where they were. A second finger cancels the first one's bar (BarCreator), so a
// pinch draws nothing.
class BuildViewZoom : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> homePose;  // where the unzoomed build view stands
    float wheelStep = 0.1f;                    // share of the view one wheel notch takes away
    float closest = 0.5f;                      // the smallest view, as a share of the level's

    void Update() override;
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

    // Back to the level's whole build view, so that every grid point can be reached by touch.
    void Unzoom();

private:
    float LevelSize() const;
    void ZoomAt(engine::Vec2 screen, float factor);
    void PanBy(engine::Vec2 fromScreen, engine::Vec2 toScreen);
    void KeepInFrame();
    void FollowFingers();

    std::map<int, engine::Vec2> fingers;  // primary presses on the view, by pointer
    bool mousePanning = false;
    engine::Vec2 panFrom;
};

}  // namespace game
