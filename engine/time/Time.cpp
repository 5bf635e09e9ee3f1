/*
 * Puts every clock, counter and rate back to the value its declaration gives it, so a new
 * initialiser there needs the same value here.
 */
#include "engine/time/Time.h"

namespace engine {

void Time::Reset() {
    timeScale = 1.f;
    deltaTime = 0.f;
    unscaledDeltaTime = 0.f;
    fixedDeltaTime = 0.02f;
    time = 0.0;
    unscaledTime = 0.0;
    realtimeSinceStartup = 0.0;
    fixedTime = 0.0;
    frameCount = 0;
    targetFrameRate = 60;
    framesPerFrame = 1;
    drawnFramesPerFrame = 1;
    inFixedStep = false;
}

}  // namespace engine
