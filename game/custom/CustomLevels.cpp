/*
 * Carries the chosen level through scene reloads in static members and applies it to each freshly
 * loaded scene. Play stores the level and the wish to build, then asks for a restart; Start in the
 * new scene finds both, switches the scene's objects over and opens build mode. Record translates
 * the level into the catalogue's form, and Keep adds a level to the file.
 */
#include "game/custom/CustomLevels.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "game/custom/CustomLevelEdit.h"
#include "game/custom/CustomLevelFile.h"
#include "game/ui/LocalisedTexts.h"
#include "game/ui/UIManager.h"

namespace game {

void CustomLevels::Awake() { customLevels = this; }

// A language chosen in the menu writes the level's number into the captions again.
void CustomLevels::Update() {
    if (!chosen.empty()) NameLevel();
}

void CustomLevels::NameLevel() const {
    const std::string& name = LocalisedTexts::For(engine::Prefs::GetString("Language")).Text("custom_level");
    // Assigns only on a difference, since Update comes here each frame while a level is chosen.
    for (const engine::Ref<engine::Text>& caption : captions)
        if (caption && caption->text != name) caption->text = name;
}

std::optional<CustomLevel> CustomLevels::Chosen() {
    if (chosen.empty()) return std::nullopt;
    return chosen.front();
}

void CustomLevels::Choose(const std::optional<CustomLevel>& level) {
    chosen.clear();
    if (level) chosen.push_back(*level);
}

void CustomLevels::Start() {
    if (chosen.empty()) return;
    const CustomLevel& level = chosen.front();
    engine::Log::Line("Custom level: view " + CustomLevelEdit::SizeText(level.camSize) + ", " + std::to_string(level.wagons.size()) +
                      " wagons, budget " + std::to_string(level.budget));
    NameLevel();
    for (const engine::Ref<engine::GameObject>& obj : catalogueOnly)
        if (obj) obj->SetActive(false);
    for (const engine::Ref<engine::GameObject>& obj : ownOnly)
        if (obj) obj->SetActive(true);
    if (!toBuild) return;
    // Cleared before build mode opens, so one Play opens it once and a later reload of the same
    // level does not.
    toBuild = false;
    if (UIManager* ui = UIManager::uIManager.Get()) ui->PlayScene();
}

// The id -1 marks a level outside the catalogue. Wagons keep their order, but with a template for
// kind 0 alone, kinds 0, 2, 0 give two wagons.
Level CustomLevels::Record(const CustomLevel& level) const {
    Level record;
    record.id_level = -1;
    record.budget = level.budget;
    record.cam_size = level.camSize;
    record.dop_points = level.extraAnchors;
    for (const int kind : level.wagons)
        if (kind >= 0 && size_t(kind) < wagonKinds.size() && wagonKinds[size_t(kind)])
            record.vagons.push_back(wagonKinds[size_t(kind)]);
    return record;
}

void CustomLevels::Play(const CustomLevel& level) {
    // Both statics must be set before Restart, as Start reads them after the reload.
    Choose(level);
    toBuild = true;
    if (UIManager* ui = UIManager::uIManager.Get()) ui->Restart();
}

void CustomLevels::Keep(const CustomLevel& level) {
    // A refused file yields an empty list, so the write below then starts a new file with this
    // level alone.
    CustomLevelFile::Reading read = CustomLevelFile::Read();
    if (!read.trouble.empty()) Tell("custom_file_refused");
    // Compares whole levels; a duplicate returns before the file is written.
    if (std::find(read.levels.begin(), read.levels.end(), level) != read.levels.end()) return;
    read.levels.push_back(level);
    if (!CustomLevelFile::Write(read.levels).empty()) Tell("custom_not_saved");
}

void CustomLevels::Tell(const std::string& key) {
    if (UIManager* ui = UIManager::uIManager.Get())
        ui->Notification(LocalisedTexts::For(engine::Prefs::GetString("Language")).Text(key));
}

void CustomLevels::Leave() { chosen.clear(); }

}  // namespace game
