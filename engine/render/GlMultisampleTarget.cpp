/*
 * Draws into multisampled colour and depth renderbuffers and blits the colour to framebuffer 0.
 * Bind rebuilds them through Make when the size changes, and Resolve, called once drawing is done,
 * does nothing unless the target is complete.
 */
#include "engine/render/GlMultisampleTarget.h"

#include "engine/render/GlApi.h"

namespace engine {

GlMultisampleTarget::~GlMultisampleTarget() { Release(); }

void GlMultisampleTarget::Release() {
    if (!framebuffer) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colour);
    glDeleteRenderbuffers(1, &depth);
    framebuffer = colour = depth = 0;
}

void GlMultisampleTarget::Make(int width, int height) {
    Release();
    complete = false;
    // The size is kept even if no target comes of it, so Bind does not try again until the size
    // changes.
    w = width;
    h = height;
    GLint most = 0, own = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // This describes the framebuffer bound at the moment, so the window's has to be bound when
    // Bind meets a new size.
    glGetIntegerv(GL_SAMPLES, &own);
    // A window that multisamples itself (the browser's canvas) needs no target, and could not
    // take the copy: a blit may not write into a multisampled framebuffer.
    if (own > 1) return;
    const int n = samples < most ? samples : most;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colour);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    // A single sample would smooth nothing, so it counts as incomplete and Bind returns false.
    complete = n > 1 && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlMultisampleTarget::Bind(int width, int height) {
    if (width != w || height != h) Make(width, height);
    if (complete) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return complete;
}

void GlMultisampleTarget::Resolve() {
    if (!complete) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Both rectangles are the same size because a blit from a multisampled framebuffer may not
    // scale.
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
