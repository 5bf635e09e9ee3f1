/*
 * Numbers contexts from 1 upwards and keeps the live one's number, 0 meaning none.
 */
#include "engine/render/GlContext.h"

namespace engine {

namespace {
unsigned counter = 0;
unsigned live = 0;
}  // namespace

GlContext::GlContext() { live = ++counter; }
GlContext::~GlContext() { live = 0; }
unsigned GlContext::Live() { return live; }
void GlContext::Abandon() { live = 0; }

}  // namespace engine
