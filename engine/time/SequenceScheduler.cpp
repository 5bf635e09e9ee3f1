/*
 * Keeps suspended coroutines and drives them: Start runs a sequence to its first wait and keeps it
 * only if unfinished, and ResumeDue steps those whose wait is over. StopAll empties entries
 * instead of erasing them, so indexes hold while a resumed sequence starts or stops others;
 * ResumeDue drops the empty ones at its end.
 */
#include "engine/time/SequenceScheduler.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

namespace {
// Clock sums drift in floating point: with this slack a wait until 0.5 counts as over at
// 0.4999995.
constexpr double kEpsilon = 1e-6;
}

void SequenceScheduler::Start(Component* owner, Sequence seq) {
    Sequence::Handle h = seq.Release();
    if (!h) return;
    h.resume();  // the first step runs inside the starting call
    if (h.done()) {
        h.destroy();
        return;
    }
    running.push_back({Ref<Component>(owner), h});
}

void SequenceScheduler::StopAll(const Component* owner) {
    for (auto& e : running)
        if (e.handle && e.owner.Get() == owner) {
            e.handle.destroy();
            e.handle = {};
        }
}

// Asks only whether the owner and its object exist and are not about to be destroyed; whether the
// owner is enabled plays no part here.
bool SequenceScheduler::Alive(const Entry& e) const {
    Component* c = e.owner.Get();
    return e.handle && c && !c->IsDestroyPending() && c->gameObject() && !c->gameObject()->IsDestroyPending();
}

bool SequenceScheduler::Due(const Entry& e) const {
    const WaitState& w = e.handle.promise().wait;
    switch (w.kind) {
        case WaitState::Kind::Scaled: return Time::time + kEpsilon >= w.until;
        case WaitState::Kind::Real: return Time::realtimeSinceStartup + kEpsilon >= w.until;
        case WaitState::Kind::Frame: return Time::frameCount > w.frame;
        case WaitState::Kind::None: return true;
    }
    return true;
}

void SequenceScheduler::ResumeDue() {
    size_t n = running.size();  // sequences started during this pass wait for the next
    for (size_t i = 0; i < n; ++i) {
        if (!running[i].handle) continue;
        if (!Alive(running[i])) {
            running[i].handle.destroy();
            running[i].handle = {};
            continue;
        }
        if (!Due(running[i])) continue;
        // Copied out because the resumed code may start a sequence, and the push can reallocate
        // the vector under a reference to the entry.
        Sequence::Handle h = running[i].handle;
        h.resume();
        if (h.done() && running[i].handle == h) {
            h.destroy();
            running[i].handle = {};
        }
    }
    running.erase(std::remove_if(running.begin(), running.end(), [](const Entry& e) { return !e.handle; }),
                  running.end());
}

void SequenceScheduler::Clear() {
    for (auto& e : running)
        if (e.handle) e.handle.destroy();
    running.clear();
}

}  // namespace engine
