/*
 * Draw() runs a two-step cycle: it collects the picture requested earlier, then requests a new one
 * if game time has reached nextAt. Collected pixels are reduced to palette indices and pushed into
 * frames, which is trimmed to capacity. Export() hands a snapshot to a worker thread, and
 * TakeWritten() joins that thread and passes on its result. The done flag tells the main thread
 * when written may be read.
 */
#include "engine/media/FrameRecorder.h"

#include <cmath>
#include <cstdio>

#include "engine/media/FixedPalette.h"
#include "engine/media/GifWriter.h"
#include "engine/media/PicturesFolder.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"

namespace engine {

FrameRecorder::FrameRecorder(std::unique_ptr<FrameSource> s, Settings set) : source(std::move(s)), settings(set) {}

FrameRecorder::~FrameRecorder() {
    // The worker uses this object, and destroying a joinable std::thread ends the program.
    if (worker.joinable()) worker.join();
}

void FrameRecorder::SetRecording(bool recording) {
    if (recording && !on) {
        frames.Clear();
        // Makes a frame due at the very next Draw().
        nextAt = Time::time;
    }
    on = recording;
}

// In the drawing phase, after the world and the interface that replays keep, before the rest
// of the interface.
void FrameRecorder::Draw() {
    // Must come before a new request, which overwrites requested and the sizes that Collect()
    // checks against.
    Collect();
    int w = 0, h = 0;
    // On the second drawn frame, so that the first comes no later.
    if (drawnFrames < 2 && ++drawnFrames == 2 && FrameSize(w, h)) source->Warm(w, h);
    if (!on || Time::time + 1e-9 < nextAt) return;
    const double step = 1.0 / settings.framesPerSecond;
    // Fast play draws less often than frames fall due: one picture stands for each due.
    const int due = int(std::floor((Time::time - nextAt) / step + 1e-9)) + 1;
    // At 25 frames a second the step is 0.04: being 0.1 late gives floor(2.5) + 1 = 3 due, and
    // nextAt moves on by 0.12. It moves even when no picture can be read, so missed frames are not
    // made up later.
    nextAt += due * step;
    if (!FrameSize(w, h)) return;
    // A window that changed shape starts the replay afresh: a GIF has one size.
    if (frames.count() && (frames.newest().width != w || frames.newest().height != h)) frames.Clear();
    if (!source->Request(w, h)) return;
    requested = std::min(due, capacity());
    requestedWidth = w;
    requestedHeight = h;
}

bool FrameRecorder::FrameSize(int& w, int& h) const {
    const int sw = Input::screenWidth, sh = Input::screenHeight;
    if (sw <= 0 || sh <= 0) return false;
    w = settings.width;
    // A 1920x1080 screen at width 640 gives 360 rows; a very wide, flat one still gets 1.
    h = std::max(1, int(std::lround(double(w) * sh / sw)));
    return true;
}

void FrameRecorder::SceneUnloading() {
    frames.Clear();
    rgba = {};
    quantized = {};
    on = false;
    // With requested at 0, Collect() returns before asking the source for a picture.
    requested = 0;
}

void FrameRecorder::Collect() {
    // When Take() has nothing yet, requested is left as it is, so the next Draw() tries again.
    if (!requested || !source->Take(rgba)) return;
    const int times = requested;
    requested = 0;
    if (rgba.size() != size_t(requestedWidth) * size_t(requestedHeight) * 4) return;
    quantized.width = requestedWidth;
    quantized.height = requestedHeight;
    quantized.pixels.resize(size_t(requestedWidth) * size_t(requestedHeight));
    FixedPalette::Quantize(rgba.data(), requestedWidth, requestedHeight, true, quantized.pixels.data());
    Push(times);
}

void FrameRecorder::Push(int times) {
    frames.Push(quantized, times);
    while (frames.count() > capacity()) frames.DropOldest();
}

bool FrameRecorder::Export(const std::string& folder, const std::string& stem) {
    if (!frames.count() || exporting()) return false;
    // A finished write that was not taken still leaves a joinable thread, and assigning over one
    // ends the program. Its result is replaced by the new one.
    if (worker.joinable()) worker.join();
    // Cleared before the thread starts, or it could erase the worker's own signal.
    done = false;
    // The worker gets its own list; what it shares is never changed once made.
    ReplayFrames::Snapshot list = frames.Take();
    // GIF delays count hundredths of a second: 25 frames a second gives 4, and 30 gives 3 after
    // rounding.
    const int delay = int(std::lround(100.0 / settings.framesPerSecond));
    worker = std::thread([this, folder, stem, list = std::move(list), delay, when = DateTime::Now()]() mutable {
        // written is filled before done is set, so a reader that sees done also sees the whole
        // result.
        written = Write(folder, stem, std::move(list), delay, when);
        done = true;
    });
    return true;
}

FrameRecorder::Written FrameRecorder::Write(const std::string& folder, const std::string& stem,
                                            ReplayFrames::Snapshot list, int delay, const DateTime& when) {
    Written out;
    out.folder = folder;
    const PicturesFolder::NewFile file = PicturesFolder::Create(folder, stem);
    if (file.fd < 0) {
        out.error = file.path;
        out.why = file.why;
        return out;
    }
    int error = 0;
    ReplayFrames::Reader reader(std::move(list));
    if (const std::string why = GifWriter::Write(file.fd, [&] { return reader.Next(); }, delay, &error); !why.empty()) {
        out.error = file.path + ": " + why;
        out.why = FileTroubleOf(error);
    } else {
        out.path = PicturesFolder::Name(file.path, stem, "gif", when, out.error);
    }
    out.ok = !out.path.empty();
    // A failed write leaves no partial file behind.
    if (!out.ok) std::remove(file.path.c_str());
    return out;
}

std::optional<FrameRecorder::Written> FrameRecorder::TakeWritten() {
    if (!worker.joinable() || !done) return std::nullopt;
    // After the join the thread is no longer joinable, so a second call returns nothing.
    worker.join();
    return std::move(written);
}

}  // namespace engine
