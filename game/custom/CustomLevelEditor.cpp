/*
 * Keeps a list of levels read from disk and one working copy, level, which the card's buttons
 * change and Refresh draws. Open reads the list and ShowPage copies one entry, or a fresh level,
 * into the working copy. Edits stay in that copy until Play puts it in the list, writes the file
 * and hands it to CustomLevels; turning a page replaces the copy.
 */
#include "game/custom/CustomLevelEditor.h"

#include "engine/platform/Prefs.h"
#include "game/custom/CustomLevels.h"
#include "game/ui/LocalisedTexts.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

const std::string& Localised(const std::string& key) {
    return LocalisedTexts::For(engine::Prefs::GetString("Language")).Text(key);
}

void Notify(const std::string& key) {
    if (UIManager* ui = UIManager::uIManager.Get()) ui->Notification(Localised(key));
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

void CustomLevelEditor::Open() {
    CustomLevelFile::Reading read = CustomLevelFile::Read();
    if (!read.trouble.empty()) Notify("custom_file_refused");
    levels = std::move(read.levels);
    // Opens on the last kept level, or on the new-level page when none is kept.
    ShowPage(levels.empty() ? 0 : levels.size() - 1);
    if (panel) panel->SetActive(true);
}

void CustomLevelEditor::Close() {
    if (panel) panel->SetActive(false);
}

void CustomLevelEditor::ShowPage(size_t at) {
    // An index equal to levels.size() is the page of a new level: with three kept, pages 0 to 2
    // are theirs and 3 is new.
    index = std::min(at, levels.size());
    level = index < levels.size() ? levels[index] : CustomLevel{};
    // Direction 0 takes no step but brings the budget within the bounds, as the file accepts
    // larger amounts than the editor's default most.
    CustomLevelEdit::StepBudget(level, 0, Bounds());
    Refresh();
}

void CustomLevelEditor::CameraUp() {
    if (CustomLevelEdit::StepCamera(level, 1)) Refresh();
}

void CustomLevelEditor::CameraDown() {
    if (CustomLevelEdit::StepCamera(level, -1)) Refresh();
}

void CustomLevelEditor::ToggleAnchors() {
    level.extraAnchors = !level.extraAnchors;
    Refresh();
}

void CustomLevelEditor::AddWagon() {
    if (CustomLevelEdit::AddWagon(level)) Refresh();
}

void CustomLevelEditor::RemoveWagon() {
    if (CustomLevelEdit::RemoveWagon(level)) Refresh();
}

void CustomLevelEditor::NextKind(int slot) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (slot >= 0 && CustomLevelEdit::NextWagonKind(level, size_t(slot))) Refresh();
}

void CustomLevelEditor::BudgetUp() {
    if (CustomLevelEdit::StepBudget(level, 1, Bounds())) Refresh();
}

void CustomLevelEditor::BudgetDown() {
    if (CustomLevelEdit::StepBudget(level, -1, Bounds())) Refresh();
}

void CustomLevelEditor::PreviousLevel() {
    if (index > 0) ShowPage(index - 1);
}

void CustomLevelEditor::NextLevel() {
    if (index < levels.size()) ShowPage(index + 1);
}

// The level is kept before it is played; one that cannot be kept is still played.
void CustomLevelEditor::Play() {
    // After push_back the index names the level just added, so playing again from this page
    // overwrites it and adds no second one.
    if (index < levels.size())
        levels[index] = level;
    else
        levels.push_back(level);
    if (!CustomLevelFile::Write(levels).empty()) Notify("custom_not_saved");
    if (CustomLevels* own = CustomLevels::customLevels.Get()) own->Play(level);
}

void CustomLevelEditor::Refresh() {
    // With three kept levels the first page reads "1 / 3" and the new one "4 / 4".
    Write(pageText, std::to_string(index + 1) + " / " + std::to_string(std::max(levels.size(), index + 1)));
    Write(cameraText, CustomLevelEdit::SizeText(level.camSize));
    Write(anchorsText, Localised(level.extraAnchors ? "custom_on" : "custom_off"));
    Write(budgetText, std::to_string(level.budget) + "$");
    for (size_t i = 0; i < wagonSlots.size(); ++i)
        if (wagonSlots[i]) wagonSlots[i]->SetActive(i < level.wagons.size());
    // Stops at the shorter of the two lists; a kind without a sprite leaves the picture as it was.
    for (size_t i = 0; i < wagonImages.size() && i < level.wagons.size(); ++i) {
        const size_t kind = size_t(level.wagons[i]);
        if (wagonImages[i] && kind < kindSprites.size()) wagonImages[i]->sprite = kindSprites[kind];
    }
}

}  // namespace game
