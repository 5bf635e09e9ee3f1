#include "game/ui/GemBalance.h"

#include <string>

#include "engine/platform/Prefs.h"

namespace game {

void GemBalance::OnEnable() {
    written = false;
    Show();
}

void GemBalance::Update() { Show(); }

// Written only when the balance changes, so the label is not fitted again every frame.
void GemBalance::Show() {
    const int gems = engine::Prefs::GetInt("Gems");
    if (written && gems == shown) return;
    shown = gems;
    written = true;
    if (label) label->text = std::to_string(gems);
}

}  // namespace game
