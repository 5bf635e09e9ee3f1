/*
 * Reads the window back in two halves: Request copies framebuffer 0, scaled, into an offscreen
 * target and starts a read into a pixel buffer, and Take maps that buffer later and copies the
 * bytes out. The flag pending joins the two: Take without a Request returns false, and a second
 * Request before Take replaces the first. Take works out its size from the scaled target, which
 * Request has just fitted. Rows arrive bottom first, as OpenGL reads them.
 */
#include "engine/media/GlFrameSource.h"

#include "engine/platform/Input.h"
#include "engine/render/GlApi.h"

namespace engine {

void GlFrameSource::Target::Fit(int w, int h) {
    // OpenGL never hands out the name 0, so a nonzero framebuffer also means the storage exists.
    if (framebuffer && w == width && h == height) return;
    Release();
    width = w;
    height = h;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFrameSource::Target::Release() {
    if (!framebuffer) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colour);
    framebuffer = colour = 0;
}

GlFrameSource::~GlFrameSource() {
    resolved.Release();
    scaled.Release();
    if (buffer) glDeleteBuffers(1, &buffer);
}

void GlFrameSource::CopyScaled(int fromWidth, int fromHeight) {
    GLint samples = 0;
    // GL_SAMPLES describes the framebuffer bound for drawing, so the window must be bound before
    // the query.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_SAMPLES, &samples);
    unsigned from = 0;
    if (samples > 1) {
        resolved.Fit(fromWidth, fromHeight);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer);
        glBlitFramebuffer(0, 0, fromWidth, fromHeight, 0, 0, fromWidth, fromHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        from = resolved.framebuffer;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scaled.framebuffer);
    glBlitFramebuffer(0, 0, fromWidth, fromHeight, 0, 0, scaled.width, scaled.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

bool GlFrameSource::Request(int width, int height) {
    const int fromWidth = Input::screenWidth, fromHeight = Input::screenHeight;
    if (width <= 0 || height <= 0 || fromWidth <= 0 || fromHeight <= 0) return false;
    scaled.Fit(width, height);
    if (!buffer) glGenBuffers(1, &buffer);
    // A clipped interface leaves the scissor on, and a copy between framebuffers obeys it.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    CopyScaled(fromWidth, fromHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scaled.framebuffer);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
    // Fresh storage on each request spares the driver a wait for a read still using the old. At 4
    // bytes a pixel 320x180 takes 230400; the cast comes first so the product is not worked out in
    // int.
    glBufferData(GL_PIXEL_PACK_BUFFER, GLsizeiptr(width) * height * 4, nullptr, GL_STREAM_READ);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // With a pack buffer bound the null pointer means offset 0 in it, and the call need not wait
    // for the pixels.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    pending = true;
    return true;
}

void GlFrameSource::Warm(int width, int height) {
    // A frame already requested is left alone, since the Take below would use it up.
    if (pending || !Request(width, height)) return;
    std::vector<uint8_t> unused;
    Take(unused);
}

bool GlFrameSource::Take(std::vector<uint8_t>& rgba) {
    if (!pending) return false;
    // Cleared before mapping, so a failed map drops this frame and leaves rgba as it was.
    pending = false;
    const size_t size = size_t(scaled.width) * size_t(scaled.height) * 4;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
    const void* data = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, GLsizeiptr(size), GL_MAP_READ_BIT);
    if (data) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        rgba.assign(bytes, bytes + size);
        glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    return data != nullptr;
}

}  // namespace engine
