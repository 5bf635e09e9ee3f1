/*
 * Gathers a draw list from the current scene and main camera each frame and hands it to the
 * backend chosen at construction, OpenGL or headless. The list is kept until the next Draw or a
 * scene unload. DrawFinished comes after Draw and flushes the painter before the backend ends the
 * frame.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/platform/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/NullRenderBackend.h"

namespace engine {

namespace {
std::unique_ptr<RenderBackend> MakeBackend(RenderSystem::Backend kind) {
    if (kind == RenderSystem::Backend::Null) return std::make_unique<NullRenderBackend>();
    if (!SDL_GL_GetCurrentContext()) throw std::runtime_error("drawing with OpenGL needs an open window");
    return std::make_unique<GlRenderBackend>();
}
}  // namespace

RenderSystem::RenderSystem(Backend kind) : backend(MakeBackend(kind)), withGl(kind == Backend::OpenGL) {}

RenderSystem::~RenderSystem() = default;

UiPainter& RenderSystem::Painter() { return backend->Painter(); }

void RenderSystem::Remake() {
    GlContext::Abandon();  // the old objects died with the lost context; sprites make theirs anew
    // The old backend is destroyed before the new one is built; withGl still holds the kind chosen
    // at construction.
    backend.reset();
    backend = MakeBackend(withGl ? Backend::OpenGL : Backend::Null);
}

void RenderSystem::Draw() {
    frame = DrawList::Gather(Engine::Current().scene(), Camera::main());
    backend->DrawFrame(frame);
}

void RenderSystem::DrawFinished() {
    backend->Painter().Flush();
    backend->EndFrame();
}

}  // namespace engine
