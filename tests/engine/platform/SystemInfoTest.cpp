/*
 * Tests how SystemInfo finds the user's language and which links it accepts. The language comes
 * from a locale string passed in directly or from environment variables, unless an override is
 * set; links are judged by the result of OpenURL and by LastOpenedURL. Environment, override and
 * last link are shared by the whole process, so the tests bring them to a known state before
 * checking.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "engine/platform/Log.h"
#include "engine/platform/SystemInfo.h"

using engine::SystemInfo;

namespace {

// Letter case and the separator do not matter, and a long form that starts with a language name
// works as well as a code. The country alone decides nothing: "_RU" stays Unknown.
TEST(SystemLanguage, LocaleCodesMapToLanguageNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "English"},  {"ru_RU.UTF-8", "Russian"},       {"be_BY.UTF-8", "Belarusian"},
        {"be_BY@latin", "Belarusian"}, {"uk_UA", "Ukrainian"},         {"tr", "Turkish"},
        {"TR-tr", "Turkish"},        {"de-DE", "German"},              {"fr_CA", "French"},
        {"es", "Spanish"},           {"it_IT", "Italian"},             {"pt_BR.UTF-8", "Portuguese"},
        {"pl_PL", "Polish"},         {"kk_KZ", "Kazakh"},              {"Russian_Russia.1251", "Russian"},
        {"C", "Unknown"},            {"C.UTF-8", "Unknown"},           {"POSIX", "Unknown"},
        {"", "Unknown"},             {"xx_YY", "Unknown"},             {"_RU", "Unknown"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(SystemInfo::LanguageFromLocale(code), name) << code;
}

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment : public ::testing::Test {
protected:
    void TearDown() override {
        // Put finds these names already in saved, so it adds nothing to the map while the loop
        // walks over it.
        for (const auto& [name, value] : saved) Put(name, value);
        SystemInfo::ClearOverride();
    }
    void Put(const std::string& name, const std::optional<std::string>& value) {
        // Only the first change to a name records the old value; a later one would save what the
        // test itself had set. nullopt marks a variable that did not exist, so that it is removed
        // again and not left empty.
        if (!saved.contains(name)) {
            const char* old = std::getenv(name.c_str());
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    void Only(const char* name, const char* value) {
        // Clearing all five first keeps a variable of the machine, or of the previous case in a
        // loop, from deciding the answer.
        for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "SDL_PREFERRED_LOCALES"}) Put(v, std::nullopt);
        Put(name, std::string(value));
    }
    std::map<std::string, std::optional<std::string>> saved;
};

TEST_F(LocaleEnvironment, LanguageComesFromTheLocaleVariables) {
    struct Case {
        const char* variable;
        const char* value;
        const char* language;
    };
    const Case cases[] = {
        {"LANG", "uk_UA.UTF-8", "Ukrainian"},
        {"LC_ALL", "tr_TR.UTF-8", "Turkish"},
        {"LC_MESSAGES", "be_BY.UTF-8", "Belarusian"},
        {"LANGUAGE", "C:ru:en", "Russian"},  // the first entry of the list that names a language
        {"LANG", "C", "Unknown"},
    };
    for (const auto& c : cases) {
        Only(c.variable, c.value);
        EXPECT_EQ(SystemInfo::Language(), c.language) << c.variable << "=" << c.value;
    }
}

TEST_F(LocaleEnvironment, OverrideWinsUntilCleared) {
    Only("LANG", "tr_TR.UTF-8");
    SystemInfo::OverrideLanguage("Belarusian");
    EXPECT_EQ(SystemInfo::Language(), "Belarusian");
    SystemInfo::ClearOverride();
    EXPECT_EQ(SystemInfo::Language(), "Turkish");
}

class Links : public ::testing::Test {
protected:
    void SetUp() override {
        SystemInfo::openLinksForReal = false;
        engine::Log::SetEcho(false);
    }
    void TearDown() override { engine::Log::SetEcho(true); }
};

TEST_F(Links, SafeLinksAreRecorded) {
    for (const char* url : {"https://example.org/game?id=1&x=%20", "http://example.org", "market://details?id=org.example.game",
                            "HTTPS://EXAMPLE.ORG"}) {
        EXPECT_TRUE(SystemInfo::OpenURL(url)) << url;
        EXPECT_EQ(SystemInfo::LastOpenedURL(), url);
    }
}

TEST_F(Links, UnsafeLinksNeverReachTheOpener) {
    // An accepted link goes first so that LastOpenedURL holds a known value, which a rejected link
    // would replace if it were recorded.
    ASSERT_TRUE(SystemInfo::OpenURL("https://example.org/kept"));
    const std::string cases[] = {
        "",
        "https://",
        "market:",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.org",
        "mailto:someone@example.org",
        "/usr/bin/xterm",
        "example.org",
        "https:example.org",
        "https://example.org/a b",
        "https://example.org/\n--help",
        "https://example.org/\"quoted\"",
        "https://example.org/`id`",
        "https://example.org/<x>",
        "https://пример.рф",
        "; rm -rf ~",
        std::string("https://example.org\0/x", 22),
    };
    for (const auto& url : cases) {
        EXPECT_FALSE(SystemInfo::OpenURL(url)) << url;
        EXPECT_EQ(SystemInfo::LastOpenedURL(), "https://example.org/kept");
    }
}

}  // namespace
