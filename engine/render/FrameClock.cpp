#include "engine/render/FrameClock.h"

#include <SDL_timer.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

double FrameClock::Tick(int framesPerSecond) {
    const double frequency = double(SDL_GetPerformanceFrequency());
    const double target = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0.0;
    if (last == 0) last = SDL_GetPerformanceCounter() - uint64_t(target * frequency);
    auto elapsed = [&] { return double(SDL_GetPerformanceCounter() - last) / frequency; };
    // Sleeping to the microsecond keeps an even pace without burning the battery on a spin.
    for (double left = target - elapsed(); left > 0; left = target - elapsed())
        std::this_thread::sleep_for(std::chrono::duration<double>(left));
    const uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = double(now - last) / frequency;
    last = now;
    return std::min(seconds, 0.25);
}

}  // namespace engine
