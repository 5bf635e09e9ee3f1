#pragma once
#include <string>

#include "engine/platform/Prefs.h"
#include "engine/scene/Component.h"

namespace game {

// Tells the player, through the interface's notification, when progress is not reaching the
// disk (another copy of the game holds it, a write failed and why) or is kept in a makeshift
// folder. The store raises each cause once; the game goes on and the store tries again.
class SavingNotice : public engine::Component {
public:
    void Update() override;

    // The notice in a language: its head, the reason where there is one, and the folder.
    static std::string Text(const engine::Prefs::Notice& notice, const std::string& language);
    // Why a file could not be written, as a player reads it; empty for a trouble the player
    // cannot mend. The replay's notice says it too.
    static std::string Reason(engine::FileTrouble why, const std::string& language);
};

}  // namespace game
