#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace game {

// A label of a later addition to the interface, written in the chosen language each time it
// is shown; the language is chosen in the main menu, where none of these labels shows.
class LocalisedLabel : public engine::Component {
public:
    std::string key;  // in assets/text/localisation.json

    // Fills the Text beside it.
    void OnEnable() override;
};

}  // namespace game
