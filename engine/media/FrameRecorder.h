#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/media/FrameSource.h"
#include "engine/media/ReplayFrames.h"
#include "engine/platform/FileTrouble.h"
#include "engine/platform/Subsystem.h"

namespace engine {

struct DateTime;

// Keeps the last seconds of what the window drew, a frame every 1/framesPerSecond of game
// time (so a pause adds nothing and fast play adds frames at the same pace of play), and
// writes them as an animated GIF on a worker thread. Frames are palette indices at a fixed
// width and the screen's aspect, each packed against the one before (ReplayFrames), and held
// only from a run's start. Added after the
// subsystems that draw, it reads the world with only the interface elements that replays
// keep (ShownInReplays): the buttons over a run are not part of its replay.
class FrameRecorder : public Subsystem {
public:
    struct Settings {
        int width = 640;
        int framesPerSecond = 25;
        int seconds = 10;
    };
    struct Written {
        bool ok = false;
        std::string path;    // the file written
        std::string error;   // why none was
        FileTrouble why = FileTrouble::Other;
        std::string folder;  // where it was to go
    };

    explicit FrameRecorder(std::unique_ptr<FrameSource> source, Settings settings);
    ~FrameRecorder() override;  // waits for a write under way

    // Turning recording on after it was off forgets the frames held.
    void SetRecording(bool on);
    bool recording() const { return on; }
    int frameCount() const { return frames.count(); }
    // What the held frames take, in bytes.
    size_t frameBytes() const { return frames.bytes(); }
    int capacity() const { return settings.framesPerSecond * settings.seconds; }

    // Writes the frames held now into a new file in folder (see PicturesFolder), off the main
    // thread: under a temporary name until it is whole. False when there is nothing to write
    // or a write is under way.
    bool Export(const std::string& folder, const std::string& stem);
    bool exporting() const { return worker.joinable() && !done; }
    // The outcome of a finished write, once, on the main thread.
    std::optional<Written> TakeWritten();

    void Draw() override;
    // A replay belongs to the scene it shows: a reload lets its frames go (a write under way
    // keeps its own).
    void SceneUnloading() override;

private:
    static Written Write(const std::string& folder, const std::string& stem, ReplayFrames::Snapshot list, int delay,
                         const DateTime& when);
    // The recorded frame's size: the fixed width at the screen's aspect; false without a screen.
    bool FrameSize(int& w, int& h) const;
    void Collect();
    void Push(int times);

    std::unique_ptr<FrameSource> source;
    Settings settings;
    ReplayFrames frames;
    std::vector<uint8_t> rgba;
    IndexedFrame quantized;
    bool on = false;
    double nextAt = 0;      // game time of the next frame due
    int requested = 0;      // times the frame being read back stands in the animation
    int requestedWidth = 0, requestedHeight = 0;
    int drawnFrames = 0;    // until the source is warmed
    std::thread worker;
    std::atomic<bool> done{false};
    Written written;
};

}  // namespace engine
