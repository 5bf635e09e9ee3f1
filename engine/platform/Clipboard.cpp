/*
 * Passes text to the system or page clipboard when useSystem is on, and keeps a copy of its own.
 */
#include "engine/platform/Clipboard.h"

#include <SDL_clipboard.h>
#include <SDL_stdinc.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {

std::string& Held() {
    static std::string text;
    return text;
}

#ifdef __EMSCRIPTEN__
EM_JS(void, trestle_copy_to_page, (const char* text), {
    const t = UTF8ToString(text);
    if (typeof navigator !== 'undefined' && navigator.clipboard && navigator.clipboard.writeText)
        navigator.clipboard.writeText(t).catch(() => {});
});
#endif

}  // namespace

void Clipboard::SetText(const std::string& text) {
    // Kept in every case, because Text reads it in the browser and whenever useSystem is off.
    Held() = text;
    if (!useSystem) return;
#ifdef __EMSCRIPTEN__
    trestle_copy_to_page(text.c_str());
#else
    SDL_SetClipboardText(text.c_str());
#endif
}

std::string Clipboard::Text() {
#ifndef __EMSCRIPTEN__
    if (useSystem) {
        char* text = SDL_GetClipboardText();
        // A null pointer must not reach std::string, and the text is copied before SDL_free
        // releases it.
        std::string out = text ? text : "";
        SDL_free(text);
        return out;
    }
#endif
    return Held();
}

}  // namespace engine
