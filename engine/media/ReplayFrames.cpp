#include "engine/media/ReplayFrames.h"

#include "engine/media/FramePacking.h"

namespace engine {

const IndexedFrame* ReplayFrames::Reader::Next() {
    if (!frames.first || next > frames.rest.size()) return nullptr;
    IndexedFrame& picture = pictures[next % 2];
    if (next == 0) picture = *frames.first;
    else picture = pictures[(next - 1) % 2];
    if (next > 0 && !FramePacking::Unpack(*frames.rest[next - 1], picture)) return nullptr;
    ++next;
    return &picture;
}

// A packing applied to the picture it made leaves it as it is, so a frame that stands several
// times shares one packing.
void ReplayFrames::Push(const IndexedFrame& frame, int times) {
    if (times <= 0) return;
    if (!first) {
        first = std::make_shared<IndexedFrame>(frame);
        last = frame;
        if (--times == 0) return;
    }
    const Packed packed = std::make_shared<const std::vector<uint8_t>>(FramePacking::Pack(last, frame));
    last = frame;
    rest.insert(rest.end(), size_t(times), packed);
}

void ReplayFrames::DropOldest() {
    if (rest.empty()) return Clear();
    // A snapshot being written keeps the picture it was given.
    if (first.use_count() > 1) first = std::make_shared<IndexedFrame>(*first);
    FramePacking::Unpack(*rest.front(), *first);
    rest.pop_front();
}

void ReplayFrames::Clear() {
    first.reset();
    rest.clear();
    last = {};
}

ReplayFrames::Snapshot ReplayFrames::Take() const { return {first, {rest.begin(), rest.end()}}; }

size_t ReplayFrames::bytes() const {
    if (!first) return 0;
    size_t total = first->pixels.size() + last.pixels.size();
    const std::vector<uint8_t>* previous = nullptr;
    for (const Packed& p : rest) {
        if (p.get() != previous) total += p->size();
        previous = p.get();
    }
    return total;
}

}  // namespace engine
