#pragma once
#include "engine/time/Coroutine.h"
#include <exception>
#include <memory>

namespace engine {

// What a running sequence waits for before its next step.
struct WaitState {
    enum class Kind { None, Scaled, Real, Frame } kind = Kind::None;
    double until = 0;       // game clock or real clock, in seconds
    long long frame = 0;    // for Frame: resume in a frame after this one
};

// A timed sequence: a C++20 coroutine started on a component with StartSequence.
//   Sequence Blink() { co_await WaitSeconds{0.5f}; ... }
class Sequence {
public:
    struct promise_type {
        WaitState wait;
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle(h) {}
    Sequence(Sequence&& o) noexcept : handle(o.handle) { o.handle = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    ~Sequence();

    Handle Release() { Handle h = handle; handle = {}; return h; }

private:
    Handle handle;
};

// co_await WaitSeconds{s}: s seconds of the game clock (stops while the time scale is 0).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await WaitRealSeconds{s}: s seconds of real time, whatever the time scale.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await NextFrame{}: resume in the next frame, after its per-frame updates.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
