/*
 * Supplies the text the program was opened with: what Set stored comes first, and in a browser
 * build the page's address stands in when that is empty.
 */
#include "engine/platform/LaunchLink.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {

std::string& Given() {
    static std::string text;
    return text;
}

#ifdef __EMSCRIPTEN__
// Outside a page (the checker on node) there is no address.
EM_JS(char*, trestle_page_address, (), {
    return stringToNewUTF8(typeof window !== 'undefined' && window.location ? String(window.location.href) : '');
});

std::string Page() {
    char* text = trestle_page_address();
    std::string out = text ? text : "";
    // stringToNewUTF8 allocates its result with malloc, so the copy is released here.
    free(text);
    return out;
}
#endif

}  // namespace

std::string LaunchLink::Fragment() {
    std::string text = Given();
#ifdef __EMSCRIPTEN__
    if (text.empty()) text = Page();
#endif
    const size_t hash = text.find('#');
    return hash == std::string::npos ? text : text.substr(hash + 1);
}

std::string LaunchLink::PageAddress() {
#ifdef __EMSCRIPTEN__
    const std::string page = Page();
    // Without a '#', find gives npos and substr keeps the whole address.
    return page.substr(0, page.find('#'));
#else
    return "";
#endif
}

void LaunchLink::Set(const std::string& text) { Given() = text; }

}  // namespace engine
