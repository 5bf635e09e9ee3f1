#include "game/levels/Sucha_pref.h"

#include <string>

#include "engine/platform/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/Saves.h"
#include "game/levels/LevelManager.h"
#include "game/ui/LocalisedTexts.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Prefs;

namespace {

void SaveProgress() {
    if (auto* saves = Saves::saves.Get()) saves->Saving();
}

}  // namespace

// The shop sets the price right after cloning the tile, before it starts.
void Sucha_pref::Start() {
    if (cost_txt) cost_txt->text = std::to_string(cost);
}

void Sucha_pref::Sucha_Tap() {
    if (_open)
        Choose();
    else if (Prefs::GetInt("Gems") < cost)
        TooFewGems();
    else
        Buy();
}

// Every part of the game takes its scenery from "CurSucha" when the scene is built.
void Sucha_pref::Choose() {
    Prefs::SetInt("CurSucha", id);
    SaveProgress();
    if (auto* ui = UIManager::uIManager.Get()) ui->Restart();
}

void Sucha_pref::TooFewGems() {
    if (auto* ui = UIManager::uIManager.Get())
        ui->Notification(LocalisedTexts::For(Prefs::GetString("Language")).Text("no_gems"));
}

// Bought, not chosen: the tile shows as owned and a further tap chooses it.
void Sucha_pref::Buy() {
    _open = true;
    auto* levels = LevelManager::levelManager.Get();
    if (Outline && levels && levels->Ramka_such_sp.size() > 1) Outline->sprite = levels->Ramka_such_sp[1];
    if (_close_block) _close_block->SetActive(false);
    if (Sucha_img) Sucha_img->color = {1, 1, 1, 1};
    if (levels && id >= 0 && size_t(id) < levels->suchalist.size()) levels->suchalist[size_t(id)]._open = true;
    if (auto* gm = GameManager::gameManager.Get()) gm->StarGemsUpdate(0, -cost);
    SaveProgress();
}

}  // namespace game
