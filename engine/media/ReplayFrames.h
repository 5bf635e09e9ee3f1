#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/media/IndexedFrame.h"

namespace engine {

// The frames of a replay, oldest first: the oldest whole, each later one packed against the
// one before it (FramePacking). Ten seconds of raw 640x360 indices would hold 58 MB; a run's
// mostly still screen packs to a small part of that.
class ReplayFrames {
public:
    using Packed = std::shared_ptr<const std::vector<uint8_t>>;
    // The frames as they are now, for a writer on another thread: nothing in it changes.
    struct Snapshot {
        std::shared_ptr<const IndexedFrame> first;
        std::vector<Packed> rest;  // each against the one before it
    };
    // Unpacks a snapshot's frames in order.
    class Reader {
    public:
        explicit Reader(Snapshot snapshot) : frames(std::move(snapshot)) {}
        // The next frame, valid until the call after the next one (a writer compares each
        // frame with the one before); null after the last, or at a packing that does not fit.
        const IndexedFrame* Next();

    private:
        Snapshot frames;
        size_t next = 0;
        IndexedFrame pictures[2];
    };

    // The frame stands times times in the replay (fast play draws less often than frames fall
    // due); frames all of one size.
    void Push(const IndexedFrame& frame, int times);
    void DropOldest();
    void Clear();
    int count() const { return first ? int(rest.size()) + 1 : 0; }
    // The newest frame, which the next one is packed against.
    const IndexedFrame& newest() const { return last; }
    Snapshot Take() const;
    // What the frames hold, in bytes.
    size_t bytes() const;

private:
    std::shared_ptr<IndexedFrame> first;  // shared with a snapshot while one is written
    std::deque<Packed> rest;
    IndexedFrame last;
};

}  // namespace engine
