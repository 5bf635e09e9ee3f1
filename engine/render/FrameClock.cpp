#include "engine/render/FrameClock.h"

#include <SDL_timer.h>

#include <algorithm>

namespace engine {

double FrameClock::Tick(int framesPerSecond) {
    const double frequency = double(SDL_GetPerformanceFrequency());
    const double target = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0.0;
    if (last == 0) last = SDL_GetPerformanceCounter() - uint64_t(target * frequency);
    auto elapsed = [&] { return double(SDL_GetPerformanceCounter() - last) / frequency; };
    // Sleep most of the wait, then spin the last millisecond for an even pace.
    while (elapsed() < target) {
        const double left = target - elapsed();
        if (left > 0.002) SDL_Delay(Uint32((left - 0.001) * 1000.0));
    }
    const uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = double(now - last) / frequency;
    last = now;
    return std::min(seconds, 0.25);
}

}  // namespace engine
