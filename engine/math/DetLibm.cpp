// The C library's float sine, cosine and arc tangent, replaced for the whole program by
// DetMath, so that Box2D, a library we link and do not compile, steps the same bits on the
// desktop (glibc) and in the browser build (musl). The program's own definitions win over
// the C library's: those of a shared library are taken from the executable first, and a
// static C library's are never pulled in. No header that declares them is included here.
#include "engine/math/DetMath.h"

extern "C" {

float sinf(float x) { return engine::DetMath::Sin(x); }
float cosf(float x) { return engine::DetMath::Cos(x); }
void sincosf(float x, float* s, float* c) { engine::DetMath::SinCos(x, *s, *c); }
float atan2f(float y, float x) { return engine::DetMath::Atan2(y, x); }

}
