#pragma once
// OpenGL 3.3 core entry points, linked from the system's libGL (Mesa), which serves both
// windowed (GLX) and offscreen (EGL) contexts.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
