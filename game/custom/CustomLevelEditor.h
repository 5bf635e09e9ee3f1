#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/custom/CustomLevelEdit.h"
#include "game/custom/CustomLevelFile.h"

namespace game {

// The level list's "Custom level": a card that edits a level of the player's own (the view's
// size, the extra anchors, the train, the budget), pages through the levels kept on disk and
// a new one after them, and plays the one shown, keeping it first.
class CustomLevelEditor : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> pageText;
    engine::Ref<engine::Text> cameraText;
    engine::Ref<engine::Text> anchorsText;
    engine::Ref<engine::Text> budgetText;
    // One button a wagon place behind the locomotive, its picture the wagon's kind.
    std::vector<engine::Ref<engine::GameObject>> wagonSlots;
    std::vector<engine::Ref<engine::Image>> wagonImages;
    std::vector<std::shared_ptr<engine::Sprite>> kindSprites;
    int budgetLeast = 100;
    int budgetMost = 5000;
    int budgetStep = 50;

    void Open();
    void Close();
    void CameraUp();
    void CameraDown();
    void ToggleAnchors();
    void AddWagon();
    void RemoveWagon();
    void NextKind(int slot);
    void BudgetUp();
    void BudgetDown();
    void PreviousLevel();
    void NextLevel();
    void Play();

    // The level shown and its place among the kept ones (one past them for a new level).
    const CustomLevel& shown() const { return level; }
    size_t page() const { return index; }

private:
    void ShowPage(size_t at);
    void Refresh();
    CustomLevelEdit::Budget Bounds() const { return {budgetLeast, budgetMost, budgetStep}; }

    CustomLevelFile::Levels levels;
    CustomLevel level;
    size_t index = 0;
};

}  // namespace game
