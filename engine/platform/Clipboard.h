#pragma once
#include <string>

namespace engine {

// The text clipboard shared with other programs: SDL's on the desktop; in the browser a copy
// also reaches the page's clipboard, while a paste reads what this page copied last or was
// given (the browser lets a page read the clipboard only from a tap of its own, and asks).
// Headless runs and tests keep it in memory, where scenarios set and read it.
class Clipboard {
public:
    static void SetText(const std::string& text);
    static std::string Text();
    static inline bool useSystem = false;  // on in a window
};

}  // namespace engine
