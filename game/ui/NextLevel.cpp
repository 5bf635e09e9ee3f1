/*
 * Open sets a static flag and reloads; the next Start clears it before PlayScene, so it acts once.
 */
#include "game/ui/NextLevel.h"

#include "game/ui/UIManager.h"

namespace game {

void NextLevel::Start() {
    if (!asked) return;
    asked = false;
    if (UIManager* ui = UIManager::uIManager.Get()) ui->PlayScene();
}

void NextLevel::Open() {
    asked = true;
    if (UIManager* ui = UIManager::uIManager.Get()) ui->Restart();
}

}  // namespace game
