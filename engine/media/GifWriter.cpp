/*
 * Encodes a sequence of indexed frames as a looping GIF and writes it to an open file descriptor.
 * The first frame is stored whole; each later one is cut to the box that changed, with unchanged
 * pixels in it made transparent. Encode() builds the complete file in memory through Append(), and
 * only then does WriteOut() touch the disk. Write() takes over the descriptor and closes it on
 * every path.
 */
#include "engine/media/GifWriter.h"

#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/media/FixedPalette.h"

namespace engine {

namespace {

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
};

// The smallest box holding every pixel that differs; one pixel when none does (a GIF frame
// cannot be empty).
Box Changed(const IndexedFrame& before, const IndexedFrame& now) {
    // The bounds start inside out, so the first difference sets all four and x1 stays -1 if there
    // is none. Changes at columns 3 and 5 give left 3 and width 3.
    int x0 = now.width, y0 = now.height, x1 = -1, y1 = -1;
    for (int y = 0; y < now.height; ++y) {
        const size_t row = size_t(y) * size_t(now.width);
        for (int x = 0; x < now.width; ++x)
            if (before.pixels[row + size_t(x)] != now.pixels[row + size_t(x)]) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (x1 < 0) return {0, 0, 1, 1};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Pixels of now inside box; those equal to before become the transparent index.
std::vector<GifByteType> Cut(const IndexedFrame* before, const IndexedFrame& now, const Box& b) {
    std::vector<GifByteType> out(size_t(b.width) * size_t(b.height));
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t at = size_t(b.top + y) * size_t(now.width) + size_t(b.left + x);
            const uint8_t p = now.pixels[at];
            // kUnused is not an index Quantize() produces, so a real colour can't turn transparent
            // by accident.
            out[size_t(y) * size_t(b.width) + size_t(x)] = before && before->pixels[at] == p ? FixedPalette::kUnused : p;
        }
    return out;
}

bool PutLoop(GifFileType* gif) {
    // The application extension that viewers read as a loop count, where 0 means repeat forever.
    // The block length of 11 leaves out the string's closing null.
    static const GifByteType kApp[] = "NETSCAPE2.0";
    static const GifByteType kForever[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, kApp) == GIF_OK && EGifPutExtensionBlock(gif, 3, kForever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool PutFrame(GifFileType* gif, const IndexedFrame* before, const IndexedFrame& now, int delay) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;  // each frame paints over the last
    control.DelayTime = delay;
    // The first frame has nothing beneath it to show through, so it gets no transparent index.
    control.TransparentColor = before ? FixedPalette::kUnused : NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    const size_t n = EGifGCBToExtension(&control, ext);
    const Box box = before ? Changed(*before, now) : Box{0, 0, now.width, now.height};
    std::vector<GifByteType> pixels = Cut(before, now, box);
    // The graphics control extension applies to the image that follows it, so it has to precede
    // the descriptor.
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(n), ext) != GIF_OK) return false;
    // No local colour map is passed, so the frame uses the palette from the screen descriptor.
    if (EGifPutImageDesc(gif, box.left, box.top, box.width, box.height, false, nullptr) != GIF_OK) return false;
    for (int y = 0; y < box.height; ++y)
        if (EGifPutLine(gif, pixels.data() + size_t(y) * size_t(box.width), box.width) != GIF_OK) return false;
    return true;
}

ColorMapObject* MakePalette() {
    GifColorType colours[256];
    const auto& fixed = FixedPalette::Colours();
    for (size_t i = 0; i < 256; ++i) colours[i] = {fixed[i].r, fixed[i].g, fixed[i].b};
    // giflib accepts only powers of two as map sizes, hence 256 entries although fewer colours are
    // used.
    return GifMakeMapObject(256, colours);
}

std::string Describe(int error) {
    const char* text = GifErrorString(error);
    return text ? text : "unknown GIF error " + std::to_string(error);
}

// The encoder writes into memory, so that a failing disk is met by our own write, whose
// errno says why, and not inside the library's buffered file.
int Append(GifFileType* gif, const GifByteType* bytes, int length) {
    // UserData is the string given to EGifOpen() in Encode(). A return value other than length
    // would count as a failed write.
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), size_t(length));
    return length;
}

std::string Encode(const IndexedFrame& first, const GifWriter::NextFrame& next, int delay, std::string& out) {
    int error = 0;
    GifFileType* gif = EGifOpen(&out, &Append, &error);
    if (!gif) return Describe(error);
    // Selects GIF89a, the version that has the extensions for looping, delay and transparency.
    EGifSetGifVersion(gif, true);
    ColorMapObject* palette = MakePalette();
    bool ok = palette && EGifPutScreenDesc(gif, first.width, first.height, 8, 0, palette) == GIF_OK && PutLoop(gif);
    // The screen descriptor keeps its own copy of the map, so this one can go at once, also after
    // a failure.
    GifFreeMapObject(palette);
    const IndexedFrame* before = nullptr;
    // before still points at the previous frame while next() fetches another, so the supplier must
    // keep the last two frames intact.
    for (const IndexedFrame* frame = &first; ok && frame; frame = next()) {
        ok = frame->width == first.width && frame->height == first.height && PutFrame(gif, before, *frame, delay);
        before = frame;
    }
    // Read before closing, because EGifCloseFile() frees gif.
    const int writeError = gif->Error;
    if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
    else error = writeError;
    // A frame of another size stops the loop without setting a library error, so the code falls
    // back to the write failure.
    return ok ? "" : Describe(error ? error : E_GIF_ERR_WRITE_FAILED);
}

// The whole text, flushed to the disk and closed; errno of the first failure, or 0.
int WriteOut(int fd, const std::string& text) {
    int failed = 0;
    // write() may take only part: if 6 of 10 bytes go, the next pass sends the other 4. An
    // interrupted call is repeated, and a result of 0 becomes EIO so the loop can't spin forever.
    for (size_t done = 0; done < text.size() && !failed;) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0) done += size_t(n);
        else if (n < 0 && errno != EINTR) failed = errno;
        else if (n == 0) failed = EIO;
    }
    if (!failed && ::fsync(fd) != 0) failed = errno;
    // Closes even after a failure, but keeps the earlier error, which is nearer the cause.
    if (::close(fd) != 0 && !failed) failed = errno;
    return failed;
}

}  // namespace

std::string GifWriter::Write(int fd, const NextFrame& next, int delay, int* error) {
    int ignored = 0;
    int& failed = error ? *error : ignored;
    // Stays 0 when there are no frames or encoding fails; only a disk error puts an errno here, so
    // callers must judge success by the returned text.
    failed = 0;
    const IndexedFrame* first = next();
    if (!first) {
        ::close(fd);
        return "no frames to write";
    }
    std::string bytes;
    if (std::string why = Encode(*first, next, delay, bytes); !why.empty()) {
        ::close(fd);
        return why;
    }
    failed = WriteOut(fd, bytes);
    return failed ? std::strerror(failed) : "";
}

}  // namespace engine
