#include <gtest/gtest.h>

#include <vector>

#include "engine/media/ReplayFrames.h"

using namespace engine;

namespace {

// A picture with a moving bright column and a colour of its own, so that each differs from
// the one before in place and in colour.
IndexedFrame Picture(int n) {
    IndexedFrame f;
    f.width = 32;
    f.height = 16;
    f.pixels.assign(32 * 16, uint8_t(n % 200));
    for (int y = 0; y < 16; ++y) f.pixels[size_t(y) * 32 + size_t(n % 32)] = 250;
    return f;
}

std::vector<std::vector<uint8_t>> Read(ReplayFrames::Snapshot snapshot) {
    std::vector<std::vector<uint8_t>> out;
    ReplayFrames::Reader reader(std::move(snapshot));
    while (const IndexedFrame* f = reader.Next()) out.push_back(f->pixels);
    return out;
}

}  // namespace

// The reader gives back every frame as pushed, repeats included, after the oldest are dropped;
// a snapshot taken earlier keeps reading what it was given.
TEST(ReplayFrames, ReadsBackWhatWasPushedAfterDrops) {
    ReplayFrames frames;
    std::vector<std::vector<uint8_t>> pushed;
    for (int n = 0; n < 12; ++n) {
        const int times = n % 4 == 3 ? 3 : 1;
        frames.Push(Picture(n), times);
        pushed.insert(pushed.end(), size_t(times), Picture(n).pixels);
    }
    ASSERT_EQ(frames.count(), int(pushed.size()));
    const ReplayFrames::Snapshot early = frames.Take();
    for (int i = 0; i < 5; ++i) frames.DropOldest();
    EXPECT_EQ(Read(frames.Take()), std::vector<std::vector<uint8_t>>(pushed.begin() + 5, pushed.end()));
    EXPECT_EQ(Read(early), pushed);
    EXPECT_EQ(frames.newest().pixels, Picture(11).pixels);
    EXPECT_LT(frames.bytes(), pushed.size() * 32 * 16 / 2);
}

// Dropping the last frame, or clearing, leaves nothing to read and nothing held.
TEST(ReplayFrames, EmptiesWhole) {
    ReplayFrames frames;
    frames.Push(Picture(1), 2);
    frames.DropOldest();
    frames.DropOldest();
    EXPECT_EQ(frames.count(), 0);
    EXPECT_TRUE(Read(frames.Take()).empty());
    frames.Push(Picture(2), 1);
    frames.Push(Picture(3), 1);
    frames.Clear();
    EXPECT_EQ(frames.count(), 0);
    EXPECT_EQ(frames.bytes(), 0u);
    frames.Push(Picture(4), 1);
    EXPECT_EQ(Read(frames.Take()), std::vector<std::vector<uint8_t>>{Picture(4).pixels});
}
