#pragma once
#include <string>

namespace engine {

// What the device says about itself, and the one way out to other programs.
class SystemInfo {
public:
    // The device language as a name: "English", "Russian", "Belarusian", "Turkish",
    // "Ukrainian", ... ; "Unknown" when nothing tells.
    static std::string Language();
    static void OverrideLanguage(const std::string& name);  // tests and scenarios
    static void ClearOverride();
    // Language name for a locale code such as "be_BY.UTF-8" or "tr".
    static std::string LanguageFromLocale(const std::string& code);

    // Opens a link with the system's handler (never through a shell). The last link asked
    // for is kept so that headless runs can check it.
    static bool OpenURL(const std::string& url);
    static const std::string& LastOpenedURL();
    static inline bool openLinksForReal = true;  // off in headless runs
};

}  // namespace engine
