#pragma once

namespace engine {

// The clocks of the frame loop. Statics, like the game's own: they survive scene reloads
// and are reset when the application starts.
class Time {
public:
    static inline float timeScale = 1.f;
    static inline float deltaTime = 0.f;          // scaled; the fixed step inside FixedUpdate
    static inline float unscaledDeltaTime = 0.f;
    static inline float fixedDeltaTime = 0.02f;
    static inline double time = 0.0;              // game clock: scaled seconds since start
    static inline double unscaledTime = 0.0;
    static inline double realtimeSinceStartup = 0.0;
    static inline double fixedTime = 0.0;
    static inline long long frameCount = 0;
    static inline int targetFrameRate = 60;
    // Whole frames run for each frame drawn (fast-forward). Every frame is one as at 1x, with
    // its own fixed steps, updates and sequences, so a run comes out the same at any speed.
    static inline int framesPerFrame = 1;
    // Drawn frames for each frame run (slow motion): the frames between run nothing, so the
    // run is the same frames as at 1x, only seen longer.
    static inline int drawnFramesPerFrame = 1;
    static inline bool inFixedStep = false;

    static void Reset();
};

}  // namespace engine
