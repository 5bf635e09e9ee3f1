#pragma once
// The OpenGL entry points: OpenGL 3.3 core from the system's libGL (Mesa) on the desktop, which
// serves both windowed (GLX) and offscreen (EGL) contexts, and OpenGL ES 3.0 (WebGL2) in the
// browser. Drawing code uses only what both offer.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif
