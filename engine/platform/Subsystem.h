#pragma once
#include <vector>

#include "engine/platform/Input.h"

namespace engine {

// A part of the platform that joins the frame loop: physics, the event system, drawing.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    // One physics step, after FixedUpdate ran on every component.
    virtual void FixedStep(float /*dt*/) {}
    // The pointer phase: route this frame's presses, moves and releases.
    virtual void PointerPhase(const std::vector<PointerInput>& /*events*/) {}
    // After Update and the sequences, before destructions.
    virtual void LateUpdate() {}
    virtual void Draw() {}
    // After every subsystem drew: what was gathered for drawing goes out.
    virtual void DrawFinished() {}
    // Before every object of the scene goes (reload, shutdown).
    virtual void SceneUnloading() {}
};

}  // namespace engine
