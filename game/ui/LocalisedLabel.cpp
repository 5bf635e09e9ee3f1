/*
 * Looks its key up under the stored language at each enabling; a key that language lacks throws.
 */
#include "game/ui/LocalisedLabel.h"

#include "engine/platform/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/LocalisedTexts.h"

namespace game {

void LocalisedLabel::OnEnable() {
    if (auto* label = GetComponent<engine::Text>())
        label->text = LocalisedTexts::For(engine::Prefs::GetString("Language")).Text(key);
}

}  // namespace game
