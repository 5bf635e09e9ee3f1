/*
 * Runs one SDL window with its OpenGL context and passes its events to Input. Open sets the hints,
 * starts SDL video and then creates window and context; Close takes them down in reverse, and the
 * destructor calls it. PollEvents sends each pending event through Handle, which records quit
 * requests, refreshes the screen size and forwards keys, wheel and pointers. In the browser,
 * callbacks also keep the flags for a lost and a restored context.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include "engine/platform/Input.h"
#include "engine/platform/Log.h"

namespace engine {

bool WindowOptions::ParseSize(const std::string& text) {
    int w = 0, h = 0;
    char extra = 0;
    // The final %c catches leftovers: "1280x720" converts two values and passes, "1280x720p"
    // converts three and fails. The numbers stay in locals until they are accepted, so a refusal
    // changes nothing.
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &extra) != 2 || w <= 0 || h <= 0) return false;
    width = w;
    height = h;
    return true;
}

Window::~Window() { Close(); }

void Window::AskForContext() {
#ifdef __EMSCRIPTEN__
    // WebGL2 without multisampling: edges are smoothed in the shader, as on the desktop.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
}

bool Window::CreateContext(const WindowOptions& options, unsigned flags) {
    // SDL applies these attributes while it creates the window and the context, so they must be
    // set before both.
    AskForContext();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (context) return true;
    // A window without a context is not kept, so a non-null window means both exist; isOpen and
    // Close depend on that.
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    return false;
}

bool Window::Open(const WindowOptions& options) {
    // Closing first lets Open be called again on an open window, and keeps each successful SDL
    // start paired with one quit.
    Close();
    // SDL picks its video driver when video starts, so the hint is set only before that, and a
    // driver named in the environment wins. A normal window resets the hint, or one left by an
    // earlier offscreen window would still apply.
    if (options.offscreen && !SDL_WasInit(SDL_INIT_VIDEO) && !SDL_getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    else if (!options.offscreen)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Touches stay touches, and the mouse stays a mouse: PointerTranslator joins them.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Line(std::string("cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    // Drawn at the screen's own pixels, so HiDPI screens get a crisp picture.
    unsigned flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!CreateContext(options, flags)) {
        Log::Line(std::string("cannot open an OpenGL window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // The swap interval belongs to the current context, which SDL_GL_CreateContext has just made
    // current.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    WatchContext();
    quit = false;
    // Sets Input's size and the pointer scale at once, without waiting for a first resize event.
    UpdateScreenSize();
    return true;
}

#ifdef __EMSCRIPTEN__
// The browser may take the canvas's context away (a GPU reset, too many pages with WebGL) and
// give it back empty. Refusing the default lets it come back at all.
void Window::WatchContext() {
    auto lost = [](int, const void*, void* w) -> EM_BOOL {
        static_cast<Window*>(w)->contextLost = true;
        return EM_TRUE;
    };
    auto restored = [](int, const void*, void* w) -> EM_BOOL {
        // The two flags last differently: contextLost follows the present state, while
        // contextRestored stays set until TakeRestoredContext reads and clears it.
        static_cast<Window*>(w)->contextLost = false;
        static_cast<Window*>(w)->contextRestored = true;
        return EM_TRUE;
    };
    emscripten_set_webglcontextlost_callback("#canvas", this, EM_TRUE, lost);
    emscripten_set_webglcontextrestored_callback("#canvas", this, EM_TRUE, restored);
}
#else
void Window::WatchContext() {}
#endif

bool Window::TakeRestoredContext() {
    const bool was = contextRestored;
    contextRestored = false;
    return was;
}

void Window::Close() {
    // After a failed Open or an earlier Close there is no window, and returning here avoids
    // quitting the SDL subsystems twice.
    if (!window) return;
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::width() const {
    int w = 0, h = 0;
    if (window) SDL_GL_GetDrawableSize(window, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    if (window) SDL_GL_GetDrawableSize(window, &w, &h);
    return h;
}

void Window::UpdateScreenSize() {
    Input::screenWidth = width();
    Input::screenHeight = height();
    int points = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &points, &h);
    // Drawable pixels per window point: a window 1280 points wide with 2560 pixels gives 2. The
    // fallback of 1 avoids dividing by zero when there is no window or its width is zero.
    pointers.pixelsPerPoint = points > 0 ? float(width()) / float(points) : 1.f;
}

void Window::Handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) quit = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
    // Repeats are dropped, so a held key is pushed once.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        // A phone's back key is the desktop's Esc.
        const SDL_Keycode sym = e.key.keysym.sym;
        Input::PushKey(sym == SDLK_AC_BACK ? "Escape" : SDL_GetKeyName(sym), (e.key.keysym.mod & KMOD_CTRL) != 0);
    }
    // A flipped wheel reports the opposite sign, so a y of -1 marked as flipped becomes 1.
    if (e.type == SDL_MOUSEWHEEL)
        Input::PushScroll(float(e.wheel.y) * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f));
    for (const PointerInput& p : pointers.Translate(e, Input::screenWidth, Input::screenHeight)) Input::Push(p);
}

void Window::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

void Window::Present() {
    if (window) SDL_GL_SwapWindow(window);
}

}  // namespace engine
