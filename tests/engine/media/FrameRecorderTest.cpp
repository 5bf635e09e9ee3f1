#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/media/FixedPalette.h"
#include "engine/media/FrameRecorder.h"
#include "engine/media/GifWriter.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Pictures whose red is the number of the request, with a moving white square, so that
// frames differ in colour and in place.
class CountingSource : public FrameSource {
public:
    int requests = 0;
    std::vector<std::pair<int, int>> warmed;
    void Warm(int w, int h) override { warmed.emplace_back(w, h); }
    bool Request(int w, int h) override {
        width = w;
        height = h;
        ++requests;
        pending = true;
        return true;
    }
    bool Take(std::vector<uint8_t>& rgba) override {
        if (!pending) return false;
        pending = false;
        rgba.assign(size_t(width) * size_t(height) * 4, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
                const bool square = x / 8 == requests % (width / 8) && y < 8;
                p[0] = square ? 255 : uint8_t(requests * 51 % 256);
                p[1] = p[2] = square ? 255 : 0;
                p[3] = 255;
            }
        return true;
    }

private:
    int width = 0, height = 0;
    bool pending = false;
};

struct GifFile {
    GifFileType* gif = nullptr;
    explicit GifFile(const std::string& path) {
        int error = 0;
        gif = DGifOpenFileName(path.c_str(), &error);
        if (gif && DGifSlurp(gif) != GIF_OK) {
            DGifCloseFile(gif, &error);
            gif = nullptr;
        }
    }
    ~GifFile() {
        int error = 0;
        if (gif) DGifCloseFile(gif, &error);
    }
    // Frame i painted over the frames before it, as a viewer shows it.
    std::vector<uint8_t> Composite(int upTo) const {
        std::vector<uint8_t> canvas(size_t(gif->SWidth) * size_t(gif->SHeight), 0);
        for (int i = 0; i <= upTo; ++i) {
            const SavedImage& im = gif->SavedImages[i];
            GraphicsControlBlock gcb{};
            DGifSavedExtensionToGCB(gif, i, &gcb);
            for (int y = 0; y < im.ImageDesc.Height; ++y)
                for (int x = 0; x < im.ImageDesc.Width; ++x) {
                    const uint8_t p = im.RasterBits[y * im.ImageDesc.Width + x];
                    if (p == gcb.TransparentColor) continue;
                    canvas[size_t(im.ImageDesc.Top + y) * size_t(gif->SWidth) + size_t(im.ImageDesc.Left + x)] = p;
                }
        }
        return canvas;
    }
};

class FrameRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::screenWidth = 160;
        Input::screenHeight = 90;
        auto s = std::make_unique<CountingSource>();
        source = s.get();
        recorder = std::make_unique<FrameRecorder>(std::move(s), FrameRecorder::Settings{64, 25, 2});
        folder = fs::path(::testing::TempDir()) / ("trestle-replays-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override {
        recorder.reset();
        fs::remove_all(folder);
    }
    // Drawn frames with gameStep seconds of game time between them.
    void Draw(int count, double gameStep) {
        for (int i = 0; i < count; ++i) {
            Time::time += gameStep;
            recorder->Draw();
        }
        recorder->Draw();  // collects the last one asked for
    }
    FrameRecorder::Written WaitForFile() {
        for (int i = 0; i < 2000 && recorder->exporting(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto w = recorder->TakeWritten();
        if (w) return *w;
        FrameRecorder::Written none;
        none.error = "no outcome";
        return none;
    }
    CountingSource* source = nullptr;
    std::unique_ptr<FrameRecorder> recorder;
    fs::path folder;
};

}  // namespace

// One frame per 1/25 s of game time, whatever the drawing pace; a pause adds none.
TEST_F(FrameRecorderTest, FramesFollowTheGameClock) {
    const struct {
        const char* what;
        double step;
        int draws, frames, requests;
    } cases[] = {
        {"60 draws a second", 1.0 / 60, 30, 13, 13},  // half a second, from its first instant
        {"4x: 15 draws a game second", 4.0 / 60, 8, 14, 8},  // some pictures stand twice
        {"paused", 0.0, 30, 1, 1},
    };
    for (const auto& c : cases) {
        recorder->SetRecording(false);
        recorder->SetRecording(true);
        source->requests = 0;
        Draw(c.draws, c.step);
        EXPECT_EQ(recorder->frameCount(), c.frames) << c.what;
        EXPECT_EQ(source->requests, c.requests) << c.what;
    }
}

// The source is warmed once, at the recorded size, on the second drawn frame (not delaying
// the first), whether or not a run records.
TEST_F(FrameRecorderTest, WarmsTheSourceOnceBeforeAnyRecording) {
    recorder->Draw();
    EXPECT_TRUE(source->warmed.empty());
    Draw(10, 1.0 / 60);
    EXPECT_EQ(source->warmed, (std::vector<std::pair<int, int>>{{64, 36}}));
    EXPECT_EQ(source->requests, 0);
}

// The held frames are the last seconds; off and on again starts afresh; off keeps them; a
// reload lets them go.
TEST_F(FrameRecorderTest, KeepsTheLastSecondsOnly) {
    recorder->SetRecording(true);
    Draw(300, 1.0 / 60);  // five seconds
    EXPECT_EQ(recorder->frameCount(), recorder->capacity());
    EXPECT_EQ(recorder->capacity(), 50);
    recorder->SetRecording(false);
    Draw(60, 1.0 / 60);
    EXPECT_EQ(recorder->frameCount(), 50);
    recorder->SetRecording(true);
    Draw(1, 0);
    EXPECT_EQ(recorder->frameCount(), 1);
    Input::screenHeight = 120;  // the window changed shape: a GIF has one size
    Draw(3, 1.0 / 25);
    EXPECT_EQ(recorder->frameCount(), 3);
    recorder->SceneUnloading();
    EXPECT_EQ(recorder->frameCount(), 0);
    EXPECT_FALSE(recorder->recording());
}

// A reload while the file is written neither stops the write nor changes what it holds.
TEST_F(FrameRecorderTest, AWriteOutlivesAReload) {
    recorder->SetRecording(true);
    Draw(25, 1.0 / 25);
    const int count = recorder->frameCount();
    ASSERT_TRUE(recorder->Export(folder.string(), "replay"));
    recorder->SceneUnloading();
    const FrameRecorder::Written w = WaitForFile();
    ASSERT_TRUE(w.ok) << w.error;
    GifFile file(w.path);
    ASSERT_TRUE(file.gif);
    EXPECT_EQ(file.gif->ImageCount, count);
}

// The file holds every frame at the recorded size, each 4/100 s, and shows the same
// pictures as were recorded once its frames are painted one over the other.
TEST_F(FrameRecorderTest, WritesTheFramesAsAGif) {
    EXPECT_FALSE(recorder->Export(folder.string(), "replay")) << "nothing recorded yet";
    recorder->SetRecording(true);
    Draw(60, 1.0 / 60);
    recorder->SetRecording(false);
    const int count = recorder->frameCount();
    ASSERT_TRUE(recorder->Export(folder.string(), "replay"));
    const FrameRecorder::Written w = WaitForFile();
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_EQ(fs::path(w.path).parent_path(), folder);

    GifFile file(w.path);
    ASSERT_TRUE(file.gif);
    EXPECT_EQ(file.gif->SWidth, 64);
    EXPECT_EQ(file.gif->SHeight, 36);
    ASSERT_EQ(file.gif->ImageCount, count);
    std::vector<uint8_t> rgba;
    CountingSource again;
    for (int i = 0; i < count; ++i) {
        GraphicsControlBlock gcb{};
        DGifSavedExtensionToGCB(file.gif, i, &gcb);
        EXPECT_EQ(gcb.DelayTime, 4);
        again.Request(64, 36);
        again.Take(rgba);
        std::vector<uint8_t> want(64 * 36);
        FixedPalette::Quantize(rgba.data(), 64, 36, true, want.data());
        ASSERT_EQ(file.Composite(i), want) << "frame " << i;
    }
}

TEST_F(FrameRecorderTest, AFolderThatCannotBeMadeIsToldNotThrown) {
    fs::create_directories(folder);
    const fs::path blocker = folder / "file";
    { std::ofstream(blocker) << "x"; }
    recorder->SetRecording(true);
    Draw(1, 0.04);
    ASSERT_TRUE(recorder->Export((blocker / "sub").string(), "replay"));
    const FrameRecorder::Written w = WaitForFile();
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.error.find("cannot make"), std::string::npos) << w.error;
    EXPECT_EQ(w.why, FileTrouble::NoFolder);
    EXPECT_EQ(w.folder, (blocker / "sub").string());
}
