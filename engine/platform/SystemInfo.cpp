/*
 * Names the user's preferred language and hands links to the system. A language query takes the
 * override if one is set, then SDL's preferred locales, then the locale variables of the
 * environment, and each raw code found on the way goes through LanguageFromLocale. "Unknown" is
 * the signal that moves the search on to the next entry or source. OpenURL filters a link first,
 * records it, and only then asks SDL to open it.
 */
#include "engine/platform/SystemInfo.h"

#include <SDL_error.h>
#include <SDL_locale.h>
#include <SDL_misc.h>
#include <SDL_stdinc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr const char* unknown = "Unknown";

struct KnownLanguage {
    const char* code;
    const char* name;
};

// The scan takes the first match, and several codes may share a name: "nb", "nn" and "no" all give
// Norwegian. A code is compared whole, so the three letters of "fil" are not mistaken for "fi".
constexpr KnownLanguage languages[] = {
    {"en", "English"},    {"ru", "Russian"},   {"be", "Belarusian"}, {"uk", "Ukrainian"},  {"tr", "Turkish"},
    {"de", "German"},     {"fr", "French"},    {"es", "Spanish"},    {"it", "Italian"},    {"pt", "Portuguese"},
    {"pl", "Polish"},     {"kk", "Kazakh"},    {"nl", "Dutch"},      {"sv", "Swedish"},    {"da", "Danish"},
    {"nb", "Norwegian"},  {"nn", "Norwegian"}, {"no", "Norwegian"},  {"fi", "Finnish"},    {"is", "Icelandic"},
    {"cs", "Czech"},      {"sk", "Slovak"},    {"sl", "Slovenian"},  {"hr", "Croatian"},   {"sr", "Serbian"},
    {"bg", "Bulgarian"},  {"mk", "Macedonian"}, {"ro", "Romanian"},  {"hu", "Hungarian"},  {"el", "Greek"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},   {"et", "Estonian"},   {"ka", "Georgian"},   {"hy", "Armenian"},
    {"az", "Azerbaijani"}, {"uz", "Uzbek"},    {"ky", "Kyrgyz"},     {"tg", "Tajik"},      {"ca", "Catalan"},
    {"eu", "Basque"},     {"gl", "Galician"},  {"ga", "Irish"},      {"cy", "Welsh"},      {"af", "Afrikaans"},
    {"ar", "Arabic"},     {"he", "Hebrew"},    {"iw", "Hebrew"},     {"fa", "Persian"},    {"hi", "Hindi"},
    {"bn", "Bengali"},    {"ur", "Urdu"},      {"zh", "Chinese"},    {"ja", "Japanese"},   {"ko", "Korean"},
    {"th", "Thai"},       {"vi", "Vietnamese"}, {"id", "Indonesian"}, {"in", "Indonesian"}, {"ms", "Malay"},
    {"fil", "Filipino"},  {"sw", "Swahili"},
};

// An empty optional means no override. A static inside the function is built on first use, so a
// call made during start-up also finds it ready.
std::optional<std::string>& Override() {
    static std::optional<std::string> name;
    return name;
}

std::string& LastURL() {
    static std::string url;
    return url;
}

// Changes only A to Z, whatever the C locale is; bytes of UTF-8 sequences pass through untouched.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

// The first entry of a colon-separated preference list (LANGUAGE is one) that names a language.
std::string FirstKnown(const std::string& list) {
    // For "xx:de:en", "xx" is unknown, start moves to 3 and "de" gives German. An empty entry
    // between two colons is unknown too and is passed over.
    for (size_t start = 0; start < list.size();) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        const std::string name = SystemInfo::LanguageFromLocale(list.substr(start, end - start));
        if (name != unknown) return name;
        start = end + 1;
    }
    return unknown;
}

std::string FromSdl() {
    // SDL returns an array in order of preference that ends at an entry with a null language. It
    // must be freed with SDL_free, after the name has been copied out.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return unknown;
    std::string name = unknown;
    for (const SDL_Locale* l = locales; l->language && name == unknown; ++l) name = SystemInfo::LanguageFromLocale(l->language);
    SDL_free(locales);
    return name;
}

std::string FromEnvironment() {
    // The order is that of gettext, strongest first. A value such as "C" or "C.UTF-8" names no
    // language, so the search goes on: LC_ALL=C with LANG=de_DE gives German.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value) continue;
        std::string name = FirstKnown(value);
        if (name != unknown) return name;
    }
    return unknown;
}

// Only the plain URL alphabet: a space, a quote or a control byte has no business in a link
// that another program will be handed.
bool IsUrlCharacter(unsigned char c) {
    // strchr also matches the terminating zero of its string, so a zero byte would pass here;
    // IsSafeLink rules it out before calling.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr;
}

bool IsSafeLink(const std::string& url) {
    if (!std::all_of(url.begin(), url.end(), [](char c) { return c != '\0' && IsUrlCharacter(c); })) return false;
    const std::string lower = Lower(url);
    auto hasRestAfter = [&](std::string_view scheme) { return lower.starts_with(scheme) && lower.size() > scheme.size(); };
    return hasRestAfter("https://") || hasRestAfter("http://") || hasRestAfter("market:");
}

}  // namespace

std::string SystemInfo::Language() {
    // An override is returned as it was given, without a look at the table, so it may be any text.
    if (Override()) return *Override();
    std::string name = FromSdl();
    return name != unknown ? name : FromEnvironment();
}

void SystemInfo::OverrideLanguage(const std::string& name) { Override() = name; }

void SystemInfo::ClearOverride() { Override().reset(); }

// Accepts POSIX ("pt_BR.UTF-8@euro"), BCP 47 ("pt-BR") and Windows ("Portuguese_Brazil.1252") forms.
std::string SystemInfo::LanguageFromLocale(const std::string& code) {
    // Cuts at the first separator: "pt_BR.UTF-8@euro" becomes "pt", and "Portuguese_Brazil.1252"
    // becomes "portuguese", which matches by name. Without a separator the whole code is kept.
    const std::string language = Lower(code.substr(0, code.find_first_of("_-.@")));
    for (const auto& known : languages)
        if (language == known.code || language == Lower(known.name)) return known.name;
    return unknown;
}

bool SystemInfo::OpenURL(const std::string& url) {
    if (!IsSafeLink(url)) {
        Log::Line("SystemInfo: refused a link that is not a plain http(s) or market link");
        return false;
    }
    // Recorded before the attempt, so it is there when real opening is off or fails; a refused
    // link leaves the earlier one in place.
    LastURL() = url;
    if (!openLinksForReal) return true;
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Line(std::string("SystemInfo: cannot open a link: ") + SDL_GetError());
    return false;
}

// The reference is to the shared string, so its text changes with the next accepted link.
const std::string& SystemInfo::LastOpenedURL() { return LastURL(); }

}  // namespace engine
