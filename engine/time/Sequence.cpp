/*
 * Hands coroutine frames from owner to owner so that each is destroyed once, and lets the awaiters
 * write into the promise the absolute time or frame number that the scheduler later compares with
 * the clocks.
 */
#include "engine/time/Sequence.h"

#include "engine/time/Time.h"

namespace engine {

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (handle) handle.destroy();
        handle = o.handle;
        o.handle = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle) handle.destroy();
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    h.promise().wait = {WaitState::Kind::Scaled, Time::time + seconds, 0};
}

void WaitRealSeconds::await_suspend(Sequence::Handle h) const {
    h.promise().wait = {WaitState::Kind::Real, Time::realtimeSinceStartup + seconds, 0};
}

void NextFrame::await_suspend(Sequence::Handle h) const {
    // The current frame's number is stored, so a second check within the same frame does not end
    // the wait.
    h.promise().wait = {WaitState::Kind::Frame, 0, Time::frameCount};
}

}  // namespace engine
