#include "game/core/Saves.h"

#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemInfo.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/ProgressRecord.h"
#include "game/levels/LevelManager.h"
#include "game/ui/LanguageManager.h"

namespace game {

using engine::Log;
using engine::Prefs;

namespace {

// Catalogue entry at a stored index, or null (with a log line) when the catalogue has none.
template <class T>
T* CatalogueAt(std::vector<T>& list, int index, const char* what) {
    if (index >= 0 && size_t(index) < list.size()) return &list[size_t(index)];
    Log::Line(std::string("Saving: no ") + what + " " + std::to_string(index) + " in the catalogue, skipped");
    return nullptr;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

void SetLanguage(const std::string& language) {
    if (auto* lm = LanguageManager::languageManager.Get()) lm->SetLanguage(language);
}

}  // namespace

void Saves::Awake() { saves = this; }

void Saves::Start() { Loading(); }

void Saves::Loading() {
    if (LoadingPan) LoadingPan->SetActive(true);
    const std::string text = Prefs::GetString("Saving");
    if (Prefs::HasKey("Saving") && !text.empty())
        Restore(text);
    else
        FirstRun();
    if (auto* sound = SoundManager::soundManager.Get()) {
        sound->SoundCheck();
        sound->MusicCheck();
    }
    Log::Line(Prefs::GetString("Saving"));
    if (auto* ads = AdsManager::adsManager.Get()) ads->AdsInit();
}

void Saves::Restore(const std::string& text) {
    std::vector<std::string> skipped;
    const auto record = ProgressRecord::Read(text, &skipped);
    // Whatever cannot be read is kept aside for a later look; what can is restored.
    if (!record || !skipped.empty()) Prefs::SetString("SavingUnreadable", text);
    if (!record) {
        Log::Line("Saving: the stored progress record cannot be read; kept under SavingUnreadable");
    } else {
        if (!skipped.empty())
            Log::Line("Saving: skipped " + Joined(skipped) + " of the stored progress record; kept it under SavingUnreadable");
        ApplyRecord(*record);
    }
    ComeBack();
}

void Saves::ApplyRecord(const game::Saving& record) const {
    if (auto* lm = LevelManager::levelManager.Get()) {
        for (const Level& saved : record.levellist) {
            if (!saved.lvl_passed) continue;
            if (Level* level = CatalogueAt(lm->levellist, saved.id_level, "level")) {
                level->lvl_passed = true;
                level->stars = saved.stars;
            }
        }
        for (const Sucha& saved : record.suchalist)
            if (saved._open)
                if (Sucha* such = CatalogueAt(lm->suchalist, saved.id, "scenery")) such->_open = true;
    }
    Prefs::SetInt("Gems", record.crystals);
    Prefs::SetInt("MaxLevel", record.level);
    Prefs::SetInt("CurSucha", record.cur_sucha);
    Prefs::SetInt("StarCount", record.star_count);
}

// A returning player: the counters are in the store by now (the record's "level" went to
// "MaxLevel"), so the level without a stored "CurLevel" is the highest one reached.
void Saves::ComeBack() {
    if (auto* gm = GameManager::gameManager.Get()) gm->StarGemsUpdate(0, 0);
    if (auto* lm = LevelManager::levelManager.Get()) {
        // Clamped here, once, so that the toolbar, the list and the build read the same level.
        const int level = lm->NearestLevel(Prefs::HasKey("CurLevel") ? Prefs::GetInt("CurLevel") : Prefs::GetInt("MaxLevel"));
        if (Prefs::HasKey("CurLevel") && Prefs::GetInt("CurLevel") != level) Prefs::SetInt("CurLevel", level);
        lm->FillLevelList();
        lm->build_lvl(level);
    }
    SetLanguage(Prefs::GetString("Language"));
    Log::Line("LOADED");
}

void Saves::FirstRun() {
    Prefs::SetInt("GoToTimer", 1);
    for (const char* key : {"CurLevel", "MaxLevel", "CurSucha", "StarCount"}) Prefs::SetInt(key, 0);
    if (auto* lm = LevelManager::levelManager.Get()) {
        lm->FillLevelList();
        lm->build_lvl(0);
    }
    SetLanguage(FirstRunLanguage());
}

// A language the player already chose survives until the first save; otherwise the
// device's language decides.
std::string Saves::FirstRunLanguage() {
    if (Prefs::HasKey("Language")) return Prefs::GetString("Language");
    const std::string system = engine::SystemInfo::Language();
    if (system == "Belarusian" || system == "Russian") return "Russian";
    if (system == "Turkish" || system == "Ukrainian") return system;
    return "English";
}

void Saves::Saving() {
    game::Saving record;
    if (auto* lm = LevelManager::levelManager.Get()) {
        for (const Level& level : lm->levellist)
            if (level.lvl_passed) record.levellist.push_back(level);
        for (const Sucha& such : lm->suchalist)
            if (such._open) record.suchalist.push_back(such);
    }
    record.crystals = Prefs::GetInt("Gems");
    record.level = Prefs::GetInt("MaxLevel");
    record.cur_sucha = Prefs::GetInt("CurSucha");
    record.star_count = Prefs::GetInt("StarCount");
    const std::string text = ProgressRecord::Write(record);
    Prefs::SetString("Saving", text);
    Log::Line("Saved: " + text);
}

}  // namespace game
