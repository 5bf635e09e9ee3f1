#pragma once
#include <cstdint>

namespace engine {

// Paces a windowed game loop to a frame rate and measures the real time between frames.
class FrameClock {
public:
    // Waits until 1/framesPerSecond has passed since the previous tick, then returns the
    // seconds since it (at most a quarter second, so a stall is not one giant step).
    double Tick(int framesPerSecond);

private:
    uint64_t last = 0;
};

}  // namespace engine
