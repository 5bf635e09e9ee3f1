/*
 * Answers questions about the running game as plain text, for C++ callers and, in Emscripten
 * builds, for the page. Each WebProbe method wraps its work in Answer, which turns a missing
 * engine or a thrown standard exception into an "error: " text. The exported functions then park
 * the result in one shared string.
 */
#include "engine/script/WebProbe.h"

#include <exception>
#include <functional>

#include "engine/platform/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScenePath.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {

// `ask` runs only when an engine exists, so the lambdas may use Engine::Current() without testing.
std::string Answer(const std::function<std::string()>& ask) {
    if (!Engine::HasCurrent()) return "error: the game is not running";
    try {
        return ask();
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    }
}

// Values are separated by one blank, with the six decimals of std::to_string: 1 and 2.5 give
// "1.000000 2.500000".
std::string Numbers(std::initializer_list<float> values) {
    std::string text;
    for (float v : values) text += (text.empty() ? "" : " ") + std::to_string(v);
    return text;
}

// "@Canvas/Panel/Button", as scenario paths name objects.
std::string PathOf(const GameObject& o) {
    // Recurses to the root, which alone adds the "@"; each level below adds "/" and its name.
    Transform* parent = o.transform()->parent();
    return (parent ? PathOf(*parent->gameObject()) + "/" : std::string("@")) + o.name;
}

}  // namespace

std::string WebProbe::Read(const std::string& path) {
    return Answer([&] { return ScenePath::Resolve(path, &Engine::Current().scene()).Read().ToString(); });
}

std::string WebProbe::ScreenRect(const std::string& path) {
    return Answer([&] {
        GameObject* o = ScenePath::Resolve(path, &Engine::Current().scene()).Target().object();
        if (!o) return std::string("error: no object at ") + path;
        // Inside this class the bare name ScreenRect means the method, so the type needs its
        // namespace.
        const engine::ScreenRect r = RectTransform::Resolve(*o).rect;
        return Numbers({r.x, r.y, r.w, r.h});
    });
}

std::string WebProbe::WorldToScreen(float x, float y) {
    return Answer([&] {
        Camera* cam = Camera::main();
        if (!cam) return std::string("error: no main camera");
        // The point is taken on the plane z = 0, and the depth of the result is dropped.
        const Vec3 p = cam->WorldToScreenPoint({x, y, 0});
        return Numbers({p.x, p.y});
    });
}

std::string WebProbe::Buttons() {
    return Answer([] {
        std::string lines;
        for (Button* b : Engine::Current().scene().ActiveComponents<Button>()) {
            if (!b->interactable || !b->gameObject()) continue;
            const engine::ScreenRect r = RectTransform::Resolve(*b->gameObject()).rect;
            lines += PathOf(*b->gameObject()) + " " + Numbers({r.x, r.y, r.w, r.h}) + "\n";
        }
        return lines;
    });
}

}  // namespace engine

#ifdef __EMSCRIPTEN__
// The page calls these through Module.ccall; each answer stays valid until the next call.
namespace {
// Owns the characters behind the returned pointer, as WebProbe's results are temporaries. All four
// functions overwrite it, so copy one answer before asking for another.
std::string answer;
}

extern "C" {
// EMSCRIPTEN_KEEPALIVE stops the linker from dropping a function that no C++ code calls.
EMSCRIPTEN_KEEPALIVE const char* trestle_read(const char* path) {
    return (answer = engine::WebProbe::Read(path)).c_str();
}
EMSCRIPTEN_KEEPALIVE const char* trestle_screen_rect(const char* path) {
    return (answer = engine::WebProbe::ScreenRect(path)).c_str();
}
EMSCRIPTEN_KEEPALIVE const char* trestle_world_to_screen(float x, float y) {
    return (answer = engine::WebProbe::WorldToScreen(x, y)).c_str();
}
EMSCRIPTEN_KEEPALIVE const char* trestle_buttons() { return (answer = engine::WebProbe::Buttons()).c_str(); }
}
#endif
