#pragma once
#include <string>

namespace engine {

// What the program was opened with beside its options: in the browser the page's address
// (whose fragment a shared link fills), on the desktop the text of --open. The game reads it
// once, at its first start.
class LaunchLink {
public:
    // The fragment after '#', or the whole text of --open; empty when there is none.
    static std::string Fragment();
    // The page's address without its fragment; empty outside a browser.
    static std::string PageAddress();
    static void Set(const std::string& text);  // --open, tests
};

}  // namespace engine
