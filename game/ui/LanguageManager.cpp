/*
 * Switches the interface to another language. SetLanguage stores the choice, writes the texts of
 * that language into the labels the scene has given, changes the flag, has UIManager redo its
 * level text and closes the language panel. The texts come from LocalisedTexts; references left
 * unset are skipped.
 */
#include "game/ui/LanguageManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/platform/Prefs.h"
#include "game/ui/LocalisedTexts.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Prefs;
using engine::Ref;
using engine::Text;

namespace {

// The single labels, in the order they are written.
const std::array<std::pair<const char*, Ref<Text> LanguageManager::*>, 11> kLabels{{
    {"playbtn", &LanguageManager::playbtn},
    {"levelsbtn", &LanguageManager::levelsbtn},
    {"pausetxt", &LanguageManager::pausetxt},
    {"losetxt", &LanguageManager::losetxt},
    {"taptotryagain", &LanguageManager::taptotryagain},
    {"wintxt", &LanguageManager::wintxt},
    {"taptonextlvl", &LanguageManager::taptonextlvl},
    {"loadingtxt", &LanguageManager::loadingtxt},
    {"educ_tap_to_cont", &LanguageManager::educ_tap_to_cont},
    {"music_txt", &LanguageManager::music_txt},
    {"timetoshow_ad", &LanguageManager::timetoshow_ad},
}};

// Has to agree with kLastPage in Education.cpp, where pages 0 to 3 make four.
constexpr size_t kEducationPages = 4;

void Write(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void LanguageManager::Start() { languageManager = this; }

void LanguageManager::SetLanguage(const std::string& lang) {
    // Stored under the key KindButton reads whenever it needs a text, so its tips and notices
    // follow the change without a call from here.
    Prefs::SetString("Language", lang);
    size_t index = 0;
    if (lang == "English") {
        English();
    } else if (lang == "Russian") {
        Russian();
        index = 1;
    } else if (lang == "Turkish") {
        Turkish();
        index = 2;
    } else if (lang == "Ukrainian") {
        Ukrainian();
        index = 3;
    } else {
        English();
        // Replaces the unknown name stored above, so the preference ends up naming a language
        // handled here; index stays 0, the English flag.
        Prefs::SetString("Language", "English");
    }
    // flags_sp must hold the flags in the order English, Russian, Turkish, Ukrainian. If the list
    // is too short, the old flag stays.
    if (flag_country && index < flags_sp.size()) flag_country->sprite = flags_sp[index];
    if (UIManager::uIManager) UIManager::uIManager->translate_level();
    CloseLangPan();
}

void LanguageManager::OpenLangPan() {
    if (LangPan) LangPan->SetActive(true);
}

void LanguageManager::CloseLangPan() {
    if (LangPan) LangPan->SetActive(false);
}

void LanguageManager::English() { Apply(LocalisedTexts::For("English")); }
void LanguageManager::Russian() { Apply(LocalisedTexts::For("Russian")); }
void LanguageManager::Turkish() { Apply(LocalisedTexts::For("Turkish")); }
void LanguageManager::Ukrainian() { Apply(LocalisedTexts::For("Ukrainian")); }

void LanguageManager::Apply(const LocalisedTexts& texts) {
    ApplyLabels(texts);
    ApplyShop(texts);
    ApplyEducation(texts);
}

void LanguageManager::ApplyLabels(const LocalisedTexts& texts) {
    // Each entry pairs a text key with a pointer to a member, so one loop serves labels that are
    // separate fields.
    for (const auto& [key, label] : kLabels) Write(this->*label, texts.Text(key));
}

void LanguageManager::ApplyShop(const LocalisedTexts& texts) {
    // The first item is the one that turns ads off; each later one, however many there are, gets
    // the gems text.
    for (size_t i = 0; i < shop_item.size(); ++i)
        Write(shop_item[i], texts.Text(i == 0 ? "shop_item_ads_off" : "shop_item_gems"));
    for (const auto& b : buybtn) Write(b, texts.Text("buybtn"));
}

// Labels past the fourth page are not the tutorial's and keep their text.
void LanguageManager::ApplyEducation(const LocalisedTexts& texts) {
    const auto& pages = texts.List("Education_txt");
    // The shortest of the three sets the count: six labels and three texts write three labels, and
    // the rest are left alone.
    const size_t n = std::min({kEducationPages, Education_txt.size(), pages.size()});
    for (size_t i = 0; i < n; ++i) Write(Education_txt[i], pages[i]);
}

}  // namespace game
